# What the app reads at run time. One folder serves every preset.
set(RESOURCE_DIR ${PROJECT_SOURCE_DIR}/build/resources)

add_custom_target(resources ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources ${RESOURCE_DIR}
    COMMENT "Copying resources")
