# What the build makes besides code:
#   share/vantorell/   ships with the app: shared art, fonts, sounds, licences and the content catalogue
#   content/           goes on the content server: one bundle a content group

find_program(NODE node REQUIRED)
set(SHARE_DIR ${PROJECT_BINARY_DIR}/share/vantorell)
set(CONTENT_DIR ${PROJECT_BINARY_DIR}/content)
set(ART_DIR ${PROJECT_BINARY_DIR}/art)
file(GLOB ART_TOOLS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/lib/*.js ${PROJECT_SOURCE_DIR}/art/render.js)
file(MAKE_DIRECTORY ${SHARE_DIR} ${CONTENT_DIR} ${ART_DIR})

# Rasterises art/sheets/<sheet>.js into art/<sheet>/ of the build folder; with SMALL also at layout size, for the
# windows that show the pictures no larger.
function(_vantorell_sheet sheet)
    set(source ${PROJECT_SOURCE_DIR}/art/sheets/${sheet}.js)
    file(GLOB parts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/sheets/${sheet}/*)
    if(ARGV1 STREQUAL "SMALL")
        set(small --small)
    endif()
    add_custom_command(OUTPUT ${ART_DIR}/${sheet}.stamp
        COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/art/render.js ${source} ${ART_DIR}/${sheet} ${small}
        COMMAND ${CMAKE_COMMAND} -E touch ${ART_DIR}/${sheet}.stamp
        DEPENDS ${source} ${parts} ${ART_TOOLS}
        COMMENT "Drawing ${sheet}" VERBATIM)
endfunction()

function(_vantorell_bundle output sheets qml)
    foreach(sheet ${sheets})
        # Icons are coloured and sized by their provider.
        if(sheet STREQUAL "icons")
            _vantorell_sheet(${sheet})
        else()
            _vantorell_sheet(${sheet} SMALL)
        endif()
        list(APPEND stamps ${ART_DIR}/${sheet}.stamp)
    endforeach()
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DRCC=$<TARGET_FILE:Qt6::rcc> -DOUTPUT=${output} -DART_DIR=${ART_DIR}
                -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src "-DSHEETS=${sheets}" "-DQML=${qml}"
                -P ${PROJECT_SOURCE_DIR}/cmake/PackBundle.cmake
        DEPENDS ${stamps} ${qml} ${PROJECT_SOURCE_DIR}/cmake/PackBundle.cmake VERBATIM)
endfunction()

# vantorell_content_group(<bundle> KEYS <group keys>... ART <sheets>... [FOLDERS <more folders>...])
# Bundles the QML under the current folder and FOLDERS with the pictures of the sheets.
function(vantorell_content_group bundle)
    cmake_parse_arguments(GROUP "" "" "KEYS;ART;FOLDERS" ${ARGN})
    foreach(folder . ${GROUP_FOLDERS})
        get_filename_component(folder ${folder} ABSOLUTE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.qml)
        list(APPEND qml ${found})
    endforeach()
    _vantorell_bundle(${CONTENT_DIR}/${bundle}.rcc "${GROUP_ART}" "${qml}")
    add_custom_target(${bundle}_bundle DEPENDS ${CONTENT_DIR}/${bundle}.rcc)
    set_property(GLOBAL APPEND PROPERTY VANTORELL_BUNDLES ${bundle})
    foreach(key ${GROUP_KEYS})
        set_property(GLOBAL APPEND PROPERTY VANTORELL_GROUPS ${key}=${bundle}.rcc)
    endforeach()
endfunction()

function(vantorell_catalogue)
    get_property(groups GLOBAL PROPERTY VANTORELL_GROUPS)
    get_property(bundles GLOBAL PROPERTY VANTORELL_BUNDLES)
    foreach(bundle ${bundles})
        list(APPEND inputs ${bundle}_bundle ${CONTENT_DIR}/${bundle}.rcc)
    endforeach()
    add_custom_command(OUTPUT ${SHARE_DIR}/catalogue.json
        COMMAND ${CMAKE_COMMAND} -DOUTPUT=${SHARE_DIR}/catalogue.json -DCONTENT_DIR=${CONTENT_DIR}
                "-DGROUPS=${groups}" -P ${PROJECT_SOURCE_DIR}/cmake/WriteCatalogue.cmake
        DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/WriteCatalogue.cmake VERBATIM)

    # The pictures that a real server would hold: the development server serves these.
    _vantorell_sheet(server)
    add_custom_target(content ALL DEPENDS ${SHARE_DIR}/catalogue.json ${ART_DIR}/server.stamp)
    add_dependencies(content assets)
endfunction()

function(vantorell_packaged_assets)
    _vantorell_bundle(${SHARE_DIR}/ui.rcc "ui;icons;cards" "")

    file(GLOB sounds CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/sound/*.js)
    add_custom_command(OUTPUT ${SHARE_DIR}/Audio/background.mp3
        COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/art/sound/record.js ${SHARE_DIR}/Audio
        DEPENDS ${sounds} COMMENT "Recording the sounds" VERBATIM)

    set(packages ${PROJECT_SOURCE_DIR}/node_modules)
    find_path(LATO_DIR Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
    file(COPY ${LATO_DIR}/Lato-Bold.ttf ${LATO_DIR}/Lato-Black.ttf
              ${packages}/@expo-google-fonts/cinzel/900Black/Cinzel_900Black.ttf
         DESTINATION ${SHARE_DIR}/fonts)
    file(COPY ${PROJECT_SOURCE_DIR}/licences DESTINATION ${SHARE_DIR})

    add_custom_target(assets ALL DEPENDS ${SHARE_DIR}/ui.rcc ${SHARE_DIR}/Audio/background.mp3)
endfunction()
