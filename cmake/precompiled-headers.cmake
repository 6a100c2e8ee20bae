# Qt's widget headers and GoogleTest's are most of what a window or test file
# costs to compile: parsed once per target instead of once per file, they
# take the builds CI makes (plain, sanitizers, Windows) from most of its time.
# Off for a build that must prove each file includes what it uses.
option(KESTRO_PRECOMPILED_HEADERS "Precompile Qt's and GoogleTest's headers" ON)

set(KESTRO_PCH_STD <algorithm> <chrono> <cstdint> <functional> <memory> <optional> <string>
    <vector>)
set(KESTRO_PCH_QT <QApplication> <QCoreApplication> <QFont> <QLabel> <QPainter> <QString>
    <QStringList> <QWidget>)
set(KESTRO_PCH_GTEST <gtest/gtest.h>)

# kestro_precompile(target KINDS...): KINDS of QT, QTEST and GTEST.
function(kestro_precompile target)
    if(NOT KESTRO_PRECOMPILED_HEADERS)
        return()
    endif()
    set(headers ${KESTRO_PCH_STD})
    if(QT IN_LIST ARGN)
        list(APPEND headers ${KESTRO_PCH_QT})
    endif()
    if(QTEST IN_LIST ARGN)
        list(APPEND headers <QTest>)
    endif()
    if(GTEST IN_LIST ARGN)
        list(APPEND headers ${KESTRO_PCH_GTEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
