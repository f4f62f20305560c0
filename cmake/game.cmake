# The game is one target over its folders, which call each other as the design does; only
# the engine is kept apart, and nothing in it may include the game.
set(QUARNIX_GAME_FOLDERS state services battle lobby bosses modes texts scenes)
set(game_sources)
foreach(folder ${QUARNIX_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()
# The HTTP side of the game's web server is apart (see WebListener in services/game_web_server.h).
set(QUARNIX_WEB_LISTENER_SOURCE ${PROJECT_SOURCE_DIR}/services/http_listener.cpp)
list(REMOVE_ITEM game_sources ${QUARNIX_WEB_LISTENER_SOURCE})
add_library(game STATIC ${game_sources})
target_include_directories(game PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game PUBLIC engine)

# The game's own web server's listener, on cpp-httplib; Debian ships the library compiled, with
# flags the header must share. Linked into the tests and quarnix-server; quarnix loads it as a
# module (app/CMakeLists.txt) when a session serves, so that other commands do not load it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
add_library(game_web_listener STATIC ${QUARNIX_WEB_LISTENER_SOURCE})
target_include_directories(game_web_listener PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(game_web_listener PUBLIC PkgConfig::HTTPLIB)

# Scenes and commands register themselves from static initialisers, so every object of the game
# library must be linked, referenced or not.
add_library(game_headless INTERFACE)
target_link_libraries(game_headless INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,game>")
# With the listener, which also registers itself.
add_library(game_all INTERFACE)
target_link_libraries(game_all INTERFACE game_headless "$<LINK_LIBRARY:WHOLE_ARCHIVE,game_web_listener>")
