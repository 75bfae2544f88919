#pragma once

#include <string>

namespace engine {

class AdManager;

/// Banner size codes. Only the standard size (320 x 50) exists.
enum class AdBannerSize {
    Standard = 0,
};

/// A banner view of one size, owned by its AdManager and valid as long as the manager. Hidden
/// until Show; one line in the "ads" trace per visible change.
class AdBanner {
public:
    /// Position codes for SetPosition.
    static constexpr int TopCenter = 0;
    static constexpr int BottomCenter = 1;

    AdBanner(const AdBanner&) = delete;
    AdBanner& operator=(const AdBanner&) = delete;

    /// Places the banner: TopCenter (0, the default) or BottomCenter (1). Another code is logged as
    /// an error and ignored. A visible banner that moves is traced ("banner moved position 1").
    void SetPosition(int positionCode);
    [[nodiscard]] int Position() const { return _position; }

    /// Makes the banner visible ("banner shown position 0"); already visible: nothing happens.
    void Show();
    /// Makes the banner invisible ("banner hidden"); already hidden: nothing happens.
    void Hide();
    [[nodiscard]] bool IsVisible() const { return _visible; }
    [[nodiscard]] AdBannerSize Size() const { return _size; }

private:
    friend class AdManager;
    AdBanner(AdManager& owner, AdBannerSize size) : _owner(owner), _size(size) {}

    AdManager& _owner;
    AdBannerSize _size;
    int _position = TopCenter;
    bool _visible = false;
};

}  // namespace engine
