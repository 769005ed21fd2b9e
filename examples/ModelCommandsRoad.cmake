# The model commands road.
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelCommandsRoad.cpp
)
