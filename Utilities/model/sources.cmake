# Model, entity and command helpers.
include(${CMAKE_CURRENT_LIST_DIR}/commands.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/objects.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/browser.cmake)
