# The game, one library a folder, each linked only to the layer below it (and
# through it to every layer further down). A library compiles against the
# headers of its own folder and of the layers below, staged under
# build/layers/<library>/, so an include of a folder further up does not compile.
#
# The order, bottom up (the README's Folders section says what each holds):
set(GAME_LAYERS
  foundation
  play/record
  music/audio
  services
  ui/kit
  play/skin
  music
  music/lumbo
  foundation/session
  services/ads
  ui/flow
  progress/activity
  progress/boost
  play
  modes
  modes/two_dravik
  modes/node_up
  modes/lumbo
  modes/shotting_game
  progress
  ui
  scenes)

# The headers of DIR (that folder only, not its subfolders) under STAGE, by their path from the project root.
function(game_stage_headers stage dir)
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${dir}/*.h ${PROJECT_SOURCE_DIR}/${dir}/*.inc)
  file(REMOVE_RECURSE ${stage})
  foreach(header ${headers})
    get_filename_component(parent ${stage}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${stage}/${header} SYMBOLIC)
  endforeach()
endfunction()

set(below engine)
foreach(dir ${GAME_LAYERS})
  string(REPLACE "/" "_" name "game_${dir}")
  set(stage ${PROJECT_BINARY_DIR}/layers/${name})
  game_stage_headers(${stage} ${dir})
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${stage})
    target_link_libraries(${name} PUBLIC ${below})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${stage})
    target_link_libraries(${name} INTERFACE ${below})
  endif()
  set(below ${name})
endforeach()

# The whole game, for the binary, the tools and the tests.
add_library(game INTERFACE)
target_link_libraries(game INTERFACE ${below})
