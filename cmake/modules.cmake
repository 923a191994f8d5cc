# The application module: a shared object that travels, signed, inside the content.

# wallkeep_module(name sources...)
# It links none of our libraries. Their symbols come from its host when it is loaded.
function(wallkeep_module name)
    add_library(${name} MODULE ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE
                           $<TARGET_PROPERTY:wallkeep_base,INTERFACE_COMPILE_OPTIONS>)
endfunction()

# wallkeep_module_host(program libraries...)
# Exports the program's symbols, so that it and its modules share one set of process-wide objects.
# The libraries, which it must link already, are kept whole: list all that a module may call.
function(wallkeep_module_host program)
    # The override names the targets themselves: wallkeep_base for Wallkeep::base.
    set(libraries)
    foreach(library IN LISTS ARGN)
        get_target_property(aliased ${library} ALIASED_TARGET)
        if(aliased)
            set(library ${aliased})
        endif()
        list(APPEND libraries ${library})
    endforeach()
    list(JOIN libraries "," libraries)
    set_target_properties(${program} PROPERTIES
        ENABLE_EXPORTS ON LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,${libraries}")
endfunction()

# wallkeep_content(name content-folder module [file=address...]) makes, in the build folder <name>:
#   module.key, module.pub   a key pair, once; the host is given the public one
#   staged/                  the content and the further files, with the signed module as GameCoreLoader.bytes
#   served/Android/          its bundles and manifest; served/ is the content root
function(wallkeep_content name content module)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${name})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${content}/*)
    set(copies)
    foreach(pair IN LISTS ARGN)
        string(REGEX MATCH "^(.*)=([^=]*)$" matched "${pair}")
        list(APPEND files ${CMAKE_MATCH_1})
        list(APPEND copies
             COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_MATCH_1} ${out}/staged/${CMAKE_MATCH_2})
    endforeach()
    add_custom_command(OUTPUT ${out}/module.key ${out}/module.pub
        COMMAND wallkeep_sign keygen ${out}/module.key ${out}/module.pub)
    add_custom_command(OUTPUT ${out}/served/Android/manifest.json
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${out}/staged ${out}/served
        COMMAND ${CMAKE_COMMAND} -E copy_directory ${content} ${out}/staged
        ${copies}
        COMMAND wallkeep_sign sign ${out}/module.key $<TARGET_FILE:${module}>
                ${out}/staged/GameCoreLoader.bytes
        COMMAND wallkeep_pack ${out}/staged ${out}/served/Android
        DEPENDS ${files} ${module} ${out}/module.key wallkeep_pack
        COMMENT "Packing ${name}")
    add_custom_target(${name} DEPENDS ${out}/served/Android/manifest.json)
endfunction()
