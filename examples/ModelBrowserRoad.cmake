# The model browser road.
target_sources(dromla_example PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ModelBrowserRoad.cpp
)
