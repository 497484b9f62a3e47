# Lets `target` and whatever links it write #include "<prefix>/...", and nobody else. Every folder is reached through
# a link of its own, so including from a layer that was not linked fails the build.
function(expose_headers target folder prefix)
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET prefix PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${folder} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()

# add_layer(<name> [PREFIX <prefix>] [PUBLIC <library>...] [PRIVATE <library>...])
# A library of every source under the current folder but main.cpp, whose headers are included as "<prefix>/...". The
# prefix is by default the name.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "PUBLIC;PRIVATE")
    if(NOT arg_PREFIX)
        set(arg_PREFIX ${name})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
    expose_headers(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${arg_PREFIX})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# add_program(<name> <library>...)
# The program that the current folder's main.cpp starts.
function(add_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# Adds each folder of `parent` that has a CMakeLists.txt.
function(add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# generate_members(<target> <namespace>::<Record> <file under resources/> <member type> <header of that type>)
# Gives `target` the header "generated/<Record>.h": a record with a member for each key of the JSON file.
function(generate_members target record resource type include)
    set(source ${PROJECT_SOURCE_DIR}/resources/${resource})
    set(script ${PROJECT_SOURCE_DIR}/cmake/generate_members.py)
    string(REGEX REPLACE ".*::" "" name ${record})
    set(header ${PROJECT_BINARY_DIR}/include/${target}/generated/${name}.h)
    execute_process(COMMAND ${Python3_EXECUTABLE} ${script} ${source} ${header} ${record} ${type} ${include}
        COMMAND_ERROR_IS_FATAL ANY)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source} ${script})
endfunction()
