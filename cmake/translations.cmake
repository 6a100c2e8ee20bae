# The window's words in the languages it speaks; English is their source and
# stands where a translation is missing. One .ts a language in i18n/, which
# `cmake --build <dir> --target update_translations` brings up to date with
# the sources (lupdate); the build compiles them (lrelease) into the program's
# resources, so that the Linux and the Windows program alike carry them.
# Included at the top, so that the tests see the same sources and options;
# app/ calls kestro_add_translations for its library.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KESTRO_LANGUAGES de fr es it pl pt_BR ru zh_CN)
set(KESTRO_TS_FILES "")
foreach(_lang IN LISTS KESTRO_LANGUAGES)
    set(_ts ${PROJECT_SOURCE_DIR}/i18n/kestro_${_lang}.ts)
    # A language just added starts empty, for update_translations to fill;
    # left missing, Qt's rule would make it without the sources' texts.
    if(NOT EXISTS ${_ts})
        file(WRITE ${_ts} "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"${_lang}\" sourcelanguage=\"en\">\n</TS>\n")
    endif()
    list(APPEND KESTRO_TS_FILES ${_ts})
endforeach()

# Every source whose words the window shows. config/ has no Qt: it marks its
# sentences with KESTRO_TEXT and KESTRO_TEXT_N, which lupdate takes for
# QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP3 (the singular lands as the
# disambiguation, which app/language/shown_text.cpp passes back). No line numbers in
# the .ts files, so that a change of the sources changes only its own texts.
file(GLOB_RECURSE KESTRO_TRANSLATED_SOURCES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/*.cpp ${PROJECT_SOURCE_DIR}/app/*.h
     ${PROJECT_SOURCE_DIR}/config/*.cpp ${PROJECT_SOURCE_DIR}/config/*.h)
list(APPEND KESTRO_TRANSLATED_SOURCES ${PROJECT_SOURCE_DIR}/tools/kestro_demo.cpp)
set(KESTRO_LUPDATE_OPTIONS
    -tr-function-alias QT_TRANSLATE_NOOP+=KESTRO_TEXT,QT_TRANSLATE_N_NOOP3+=KESTRO_TEXT_N
    -source-language en -locations none -no-obsolete -silent)

set(KESTRO_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH
    "Where Qt's own qtbase_<language>.qm files are, for the Windows program")

# The translations in target's resources, under :/i18n.
function(kestro_add_translations target)
    qt_add_translations(${target}
        TS_FILES ${KESTRO_TS_FILES}
        SOURCES ${KESTRO_TRANSLATED_SOURCES}
        INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
        LUPDATE_OPTIONS ${KESTRO_LUPDATE_OPTIONS}
        LRELEASE_OPTIONS -silent
        RESOURCE_PREFIX /i18n)
    # The static Qt the Windows program is built on has no translations of
    # its own: Debian's (qt6-translations-l10n, the same Qt version) go into
    # it, so that the standard buttons and dialogs speak the window's
    # language.
    if(WIN32)
        set(qt_qm "")
        foreach(lang IN LISTS KESTRO_LANGUAGES)
            set(qm ${KESTRO_QT_TRANSLATIONS_DIR}/qtbase_${lang}.qm)
            if(NOT EXISTS ${qm})
                message(FATAL_ERROR "${qm} not found: install qt6-translations-l10n")
            endif()
            list(APPEND qt_qm ${qm})
        endforeach()
        qt_add_resources(${target} kestro_qt_translations
            PREFIX /i18n
            BASE ${KESTRO_QT_TRANSLATIONS_DIR}
            FILES ${qt_qm})
    endif()
endfunction()
