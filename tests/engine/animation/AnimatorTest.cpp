/*
 * Checks the Animator component inside a running world, first with graphs built in code and then
 * with graphs read from content files. As frames pass, the Animator steps its graph, writes state
 * and event lines to the trace and calls the event's method on a component of the same object;
 * here that is Feet, which traces a line of its own. The tests compare these lines in order, so
 * they see both what was signalled and what was called. A graph is handed over by pointer and must
 * outlive its use, and types are registered before a scene names them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentTestTypes.h"
#include "engine/content/ContentValidator.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"

using engine::AnimationConditionMode;
using engine::AnimationParameterKind;
using Strings = std::vector<std::string>;

namespace {

constexpr float Frame = 1.f / 60.f;

/// A parent's feet and voice: the methods the clips' events call, each writing a trace line.
class Feet final : public engine::Component {
public:
    // Clip events reach these methods by the registered name, so a method left out here would be
    // reported as missing when a graph uses it.
    static void Reflect(engine::TypeBuilder<Feet>& type) {
        type.Method("PlayBotStep", &Feet::PlayBotStep).Method("Say", &Feet::Say).Method("Lean", &Feet::Lean);
    }
    void PlayBotStep() { GetWorld().GetTrace().Emit("feet", "step"); }
    void Say(const std::string& word) { GetWorld().GetTrace().Emit("feet", "say " + word); }
    // Casting to int keeps the line at "lean 15"; std::to_string on the float itself would add six
    // decimals.
    void Lean(float degrees) { GetWorld().GetTrace().Emit("feet", "lean " + std::to_string(int(degrees))); }
};

/// Lines of the given channels without their time stamps: "animation \"Mom\" state \"Moving\"".
Strings Lines(const engine::World& world, std::initializer_list<std::string_view> channels) {
    Strings result;
    for (const std::string& line : const_cast<engine::World&>(world).GetTrace().Lines()) {
        // Skips any padding, then the time stamp up to the next space: "  12 feet step" becomes
        // "feet step". A line without such a space is kept whole, because npos + 1 wraps to 0.
        const std::string text = line.substr(line.find(' ', line.find_first_not_of(' ')) + 1);
        for (const std::string_view channel : channels) {
            // The added space stops a channel from matching a longer one that begins with the same
            // letters. The result keeps the order of the trace, whatever the order of the
            // channels.
            if (text.starts_with(std::string(channel) + " ")) {
                result.push_back(text);
            }
        }
    }
    return result;
}

// No transition leads to Sit, so only Play reaches it. Say carries a string that fits its method,
// while Lean carries an int for a method that takes a float, so arguments are covered with and
// without a conversion.
engine::AnimationDefinition MomGraph() {
    engine::AnimationDefinition graph;
    graph.parameters = {{"Speed", AnimationParameterKind::Float, 1.f},
                        {"Attack", AnimationParameterKind::Trigger, 0.f}};
    graph.states = {
        {"Moving", {"walk", 1.f, true, {{0.25f, "PlayBotStep", {}}, {0.75f, "PlayBotStep", {}}}}, 1.f, ""},
        {"Attack",
         {"attack", 0.5f, false, {{0.1f, "Say", {std::string("gotcha")}}, {0.2f, "Lean", {15}}}},
         1.f,
         ""},
        {"Sit", {"sit", 3.f, true, {}}, 1.f, ""},
    };
    graph.transitions = {
        {"*",
         "Attack",
         {{"Attack", AnimationConditionMode::Trigger, 0.f}},
         engine::AnimationTransition::NoExitTime},
        {"Attack", "Moving", {}, 1.f},
    };
    graph.defaultState = "Moving";
    return graph;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The name and definition are set before SetGraph, because that call checks the graph at once
    // and its messages use the name.
    AnimatorTest() {
        graph.SetName("mom");
        graph.SetDefinition(MomGraph());
        animator.SetGraph(&graph);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(Frame);
        }
    }

    engine::AnimationGraph graph;  // first: outlives the world
    // The lambda fills the registry before the world is built from it, and the references below
    // belong to objects in that world, so these members must keep their order.
    engine::TypeRegistry types = [] {
        engine::TypeRegistry registry;
        engine::RegisterAnimationTypes(registry);
        registry.Register<Feet>("Feet");
        return registry;
    }();
    engine::World world{types, 1};
    engine::GameObject& mom = world.CreateGameObject("Mom");
    Feet& feet = mom.AddComponent<Feet>();
    engine::Animator& animator = mom.AddComponent<engine::Animator>();
};

TEST_F(AnimatorTest, TracesStatesAndEventsAndCallsTheMethodsOnItsObject) {
    Frames(30);  // 0.5 s: the first step
    animator.SetTrigger("Attack");
    // These 60 frames are 1 s: 0.5 s of attack, with Say at 0.1 and Lean at 0.2, then 0.5 s of
    // walking, which reaches the step at 0.25 but not the one at 0.75.
    Frames(60);  // the attack plays out and the walk goes on
    EXPECT_EQ(Lines(world, {"animation", "feet"}), (Strings{
                                                       "animation \"Mom\" state \"Moving\"",
                                                       "animation \"Mom\" event PlayBotStep",
                                                       "feet step",
                                                       "animation \"Mom\" state \"Attack\"",
                                                       "animation \"Mom\" event Say",
                                                       "feet say gotcha",
                                                       "animation \"Mom\" event Lean",
                                                       "feet lean 15",  // an int constant for a float method
                                                       "animation \"Mom\" state \"Moving\"",
                                                       "animation \"Mom\" event PlayBotStep",
                                                       "feet step",
                                                   }));
    EXPECT_EQ(animator.CurrentState(), "Moving");
    EXPECT_EQ(world.Log().ErrorCount(), 0u);
}

TEST_F(AnimatorTest, PlayAndParametersByNameAndATimeScaleOfZeroHoldsIt) {
    animator.Play("Sit");
    EXPECT_EQ(animator.CurrentState(), "Sit");
    animator.SetFloat("Speed", 0.25f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.25f);
    // Play acts at once, without a frame, and is traced each time. The 120 frames that follow at a
    // scale of 0 leave the clip at its start.
    animator.Play("Moving");
    world.Time().SetTimeScale(0.f);
    Frames(120);
    EXPECT_EQ(animator.Machine()->ClipTime(), 0.f);
    EXPECT_EQ(Lines(world, {"animation"}),
              (Strings{"animation \"Mom\" state \"Moving\"", "animation \"Mom\" state \"Sit\"",
                       "animation \"Mom\" state \"Moving\""}));
}

TEST_F(AnimatorTest, UnknownNamesWarnOncePerNameAndDoNothing) {
    // The second pass repeats the same four bad calls, and a total of four warnings shows that a
    // repeat is silent. 'Speed' exists but is a float, so its warning names the kind instead of
    // suggesting another name.
    for (int i = 0; i < 2; ++i) {
        animator.SetFloat("Sped", 3.f);
        animator.SetTrigger("Atack");
        animator.SetTrigger("Speed");
        animator.Play("Jump");
    }
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Moving");
    EXPECT_EQ(animator.GetFloat("Speed"), 1.f);
    EXPECT_EQ(Lines(world, {"warning"}),
              (Strings{
                  "warning Animator on 'Mom': SetFloat: unknown parameter 'Sped' (did you mean 'Speed'?) in "
                  "graph 'mom'",
                  "warning Animator on 'Mom': SetTrigger: unknown parameter 'Atack' (did you mean 'Attack'?) "
                  "in graph "
                  "'mom'",
                  "warning Animator on 'Mom': SetTrigger: parameter 'Speed' is a float, not a trigger",
                  "warning Animator on 'Mom': Play: unknown state 'Jump' (known: Moving, Attack, Sit) in "
                  "graph 'mom'",
              }));
}

TEST_F(AnimatorTest, AnEventNoComponentTakesIsReportedOnceAtStartAndSkipped) {
    engine::AnimationDefinition definition = MomGraph();
    // Two events name the missing Jump but give one error; Say exists but needs a string, which
    // this event lacks. The 30 frames are 0.5 s and pass all three times, so the events are still
    // traced while no method is called.
    definition.states[0].clip.events = {{0.1f, "Jump", {}}, {0.2f, "Jump", {}}, {0.3f, "Say", {}}};
    engine::AnimationGraph broken;
    broken.SetName("broken");
    broken.SetDefinition(definition);
    animator.SetGraph(&broken);
    Frames(30);
    EXPECT_EQ(
        Lines(world, {"error"}),
        (Strings{"error Animator on 'Mom': clip event 'Jump' of state \"Moving\" in graph 'broken': no "
                 "component of 'Mom' has a method 'Jump'; register it in the component's Reflect",
                 "error Animator on 'Mom': clip event 'Say' of state \"Moving\" in graph 'broken': Feet.Say "
                 "takes string, the event gives none"}));
    EXPECT_EQ(Lines(world, {"feet"}), Strings{});
    // The first state line comes from the fixture's graph and the second from the broken one,
    // since setting a graph enters its default state.
    EXPECT_EQ(Lines(world, {"animation"}).size(), 5u);  // two states, three events
    animator.SetGraph(&graph);                          // before the broken graph dies
}

TEST_F(AnimatorTest, AGraphWithProblemsIsRefused) {
    engine::AnimationDefinition definition = MomGraph();
    definition.transitions[1].to = "Movin";
    engine::AnimationGraph broken;
    broken.SetName("broken");
    broken.SetDefinition(definition);
    animator.SetGraph(&broken);
    // A refused graph leaves the Animator without a machine, so Play and the frames below have
    // nothing to act on, and the problem is logged once.
    EXPECT_EQ(animator.Machine(), nullptr);
    animator.Play("Moving");  // harmless
    Frames(2);
    EXPECT_EQ(
        Lines(world, {"error"}),
        Strings{"error Animator on 'Mom': graph 'broken' has 1 problem, the first at /transitions/1/to: "
                "unknown state 'Movin' (did you mean 'Moving'?)"});
    // The local graph dies before the fixture's world does, so the Animator must let go of its
    // pointer first.
    animator.SetGraph(nullptr);
}

// Content ---------------------------------------------------------------------------------------

constexpr std::string_view MomGraphFile =
    R"({"kind": "assets", "assets": {"mom": {"type": "AnimationGraph", "fields": {
  "parameters": [{"name": "Speed", "kind": "Float", "default": 1}, {"name": "Attack", "kind": "Trigger"}],
  "states": [
    {"name": "Moving", "clip": {"name": "walk", "length": 1, "loop": true,
                                "events": [{"time": 0.25, "method": "PlayBotStep"}]}},
    {"name": "Attack", "clip": {"name": "attack", "length": 0.5,
                                "events": [{"time": 0.1, "method": "Say", "argument": "gotcha"}]}}],
  "transitions": [{"from": "*", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
                  {"from": "Attack", "to": "Moving", "exitTime": 1}],
  "defaultState": "Moving"}}}})";

// Writes a project, a scene and the graph above into a temporary folder. The folder is ready when
// the constructor's body runs, although it is declared below it. The graph's condition on Attack
// leaves out its mode, which then counts as a trigger test.
struct AnimatorContent {
    AnimatorContent() {
        folder.Write("project.json", R"({"kind": "project", "firstScene": "scenes/home.json"})");
        folder.Write("data/mom_animation.json", MomGraphFile);
        folder.Write("scenes/home.json",
                     R"({"kind": "scene", "objects": [{"id": "mom", "name": "Mom", "components": [
            {"type": "Feet"}, {"type": "Animator", "fields": {"graph": "data/mom_animation.json#mom"}}]}]})");
    }
    content_test::TempContent folder;
};

TEST(AnimatorContentTest, ASceneAnimatorPlaysTheGraphOfItsAssetFile) {
    AnimatorContent files;
    content_test::ContentWorld content(files.folder.Dir());
    engine::RegisterAnimationTypes(content.types);
    content.types.Register<Feet>("Feet");
    std::vector<engine::ContentError> errors;
    ASSERT_TRUE(content.content.LoadScene("scenes/home.json", &errors)) << errors.front().Format();
    content.Find("Mom")->GetComponent<engine::Animator>()->SetTrigger("Attack");
    // 40 frames are about 0.67 s, so the walk gets some 0.17 s, less than the 0.25 s its event
    // needs, and no step is expected.
    content.Frames(40);  // the attack, 0.5 s, and a little of the walk
    EXPECT_EQ(
        Lines(content.world, {"animation", "feet"}),
        (Strings{"animation \"Mom\" state \"Moving\"", "animation \"Mom\" state \"Attack\"",
                 "animation \"Mom\" event Say", "feet say gotcha", "animation \"Mom\" state \"Moving\""}));
    EXPECT_TRUE(engine::ValidateContent(content.library, content.types).empty());
}

TEST(AnimatorContentTest, TheCheckNamesEachProblemOfAGraphWithItsPointer) {
    AnimatorContent files;
    // The names asset has readable values that break the graph's rules, while the values asset has
    // fields that can't be read. The latter doesn't declare Speed either, yet only its field
    // errors are expected. Speed in the former has no kind and still takes a Less comparison, so a
    // parameter is a float by default.
    files.folder.Write("data/bad.json", R"({"kind": "assets", "assets": {
      "names": {"type": "AnimationGraph", "fields": {
        "parameters": [{"name": "Speed"}],
        "states": [{"name": "Moving", "clip": {"length": 1, "events": [{"time": 2, "method": "PlayBotStep"}]}},
                   {"name": "Idle", "clip": {"length": 0}}],
        "transitions": [{"from": "Moving", "to": "Idel", "conditions": [{"parameter": "Speed", "mode": "Less"}]},
                        {"from": "*", "to": "Moving", "conditions": [{"parameter": "Attack"}]}]}},
      "values": {"type": "AnimationGraph", "fields": {
        "states": [{"name": "Moving", "clip": {"length": "long", "lop": true}}],
        "transitions": [{"from": "Moving", "to": "Moving", "conditions": [{"parameter": "Speed", "mode": "Above"}]}]}}}})");
    content_test::ContentWorld content(files.folder.Dir());
    engine::RegisterAnimationTypes(content.types);
    content.types.Register<Feet>("Feet");
    Strings lines;
    // The folder's other files are checked as well and must add no line. A graph's own pointer,
    // such as /transitions/0/to, appears behind the file name and the path of its asset.
    for (const engine::ContentError& error : engine::ValidateContent(content.library, content.types)) {
        lines.push_back(error.Format());
    }
    EXPECT_EQ(
        lines,
        (Strings{
            "data/bad.json:/assets/names/fields/states/0/clip/events/0/time: the event's time 2 s is "
            "outside its clip (0 to 1 s)",
            "data/bad.json:/assets/names/fields/states/1/clip/length: the clip's length is 0 s; it must "
            "be above 0",
            "data/bad.json:/assets/names/fields/transitions/0/to: unknown state 'Idel' (did you mean "
            "'Idle'?)",
            "data/bad.json:/assets/names/fields/transitions/1/conditions/0/parameter: unknown parameter "
            "'Attack' (known: Speed)",
            "data/bad.json:/assets/values/fields/states/0/clip/length: expected a number, found \"long\"",
            "data/bad.json:/assets/values/fields/states/0/clip/lop: unknown field of AnimationClip 'lop' "
            "(did "
            "you mean 'loop'?)",
            "data/bad.json:/assets/values/fields/transitions/0/conditions/0/mode: unknown "
            "AnimationConditionMode 'Above' (valid: Trigger, Greater, Less)",
        }));
}

}  // namespace
