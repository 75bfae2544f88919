# Makes the seed corpus of every fuzz target under OUT_DIR from the shipped content, the scenario
# scripts and the hand-written seeds in fuzz/seeds/. Run as: cmake -DSOURCE_DIR=... -DOUT_DIR=...
# -P MakeSeeds.cmake. The folder is made afresh each time, so removed sources leave no seed;
# OUT_DIR.made marks it done.
foreach(variable SOURCE_DIR OUT_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "MakeSeeds.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${OUT_DIR})
foreach(target content control_map scenario command_line)
  file(MAKE_DIRECTORY ${OUT_DIR}/${target})
  file(GLOB handSeeds ${SOURCE_DIR}/fuzz/seeds/${target}/*)
  if(handSeeds)
    file(COPY ${handSeeds} DESTINATION ${OUT_DIR}/${target})
  endif()
endforeach()

# The content target reads its first byte as the role of the rest: see ContentFuzzer.cpp.
set(slot_scene 0)
set(slot_template 1)
set(slot_assets 2)
set(slot_project 3)
set(slot_controlMap 4)

file(GLOB_RECURSE contentFiles RELATIVE ${SOURCE_DIR}/content ${SOURCE_DIR}/content/*.json)
list(SORT contentFiles)
foreach(path ${contentFiles})
  file(READ ${SOURCE_DIR}/content/${path} text)
  string(REPLACE "/" "_" name ${path})
  string(JSON kind ERROR_VARIABLE kindError GET "${text}" kind)
  if(kindError OR NOT DEFINED slot_${kind})
    message(FATAL_ERROR "content/${path}: no known \"kind\" to make a fuzz seed of (${kindError})")
  endif()
  file(WRITE ${OUT_DIR}/content/${name} "${slot_${kind}}${text}")
  if(kind STREQUAL "controlMap")
    # The control-map target takes the whole file and the map on its own.
    file(WRITE ${OUT_DIR}/control_map/${name} "${text}")
    string(JSON map GET "${text}" map)
    file(WRITE ${OUT_DIR}/control_map/map_${name} "${map}")
  endif()
endforeach()

# The command-line target reads one argument per line.
file(WRITE ${OUT_DIR}/command_line/check_content "check\n${SOURCE_DIR}/content\n")
file(GLOB_RECURSE scripts RELATIVE ${SOURCE_DIR}/tests/scenario ${SOURCE_DIR}/tests/scenario/*.tts)
list(SORT scripts)
foreach(path ${scripts})
  file(READ ${SOURCE_DIR}/tests/scenario/${path} text)
  string(REPLACE "/" "_" name ${path})
  file(WRITE ${OUT_DIR}/scenario/${name} "${text}")
  set(mobile "")
  if(path MATCHES "^mobile/")
    set(mobile "--mobile\n")
  endif()
  file(WRITE ${OUT_DIR}/command_line/play_${name}
       "play\n${mobile}--script\n${SOURCE_DIR}/tests/scenario/${path}\n--content\n${SOURCE_DIR}/content\n")
endforeach()

file(TOUCH ${OUT_DIR}.made)
