# What the app reads at run time. One folder serves every preset.
set(RESOURCE_DIR ${PROJECT_SOURCE_DIR}/build/resources)

# Always runs: the script itself finds out what changed.
add_custom_target(resources ALL
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/art/render.py --out ${RESOURCE_DIR}
    COMMENT "Updating resources")
