# The game is one target over its folders, which call each other as the design does; only
# the engine is kept apart, and nothing in it may include the game.
set(QUARNIX_GAME_FOLDERS state services battle lobby bosses modes texts scenes)
set(game_sources)
foreach(folder ${QUARNIX_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()
add_library(game STATIC ${game_sources})
target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR})
# The game's own web server; Debian ships the library compiled, with flags the header must share.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
target_link_libraries(game PUBLIC engine PkgConfig::HTTPLIB)

# Scenes and commands register themselves from static initialisers, so every object of the game
# library must be linked, referenced or not.
add_library(game_all INTERFACE)
target_link_libraries(game_all INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")
