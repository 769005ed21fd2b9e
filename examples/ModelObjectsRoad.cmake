# The model-objects road.
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelObjectsRoad.cpp
)
