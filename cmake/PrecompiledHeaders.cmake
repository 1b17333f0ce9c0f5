# Headers that nearly every source includes, parsed once per target instead of once per source: parsing them was the
# larger part of the time that make test spends compiling its two builds (the tests under the sanitizers, and the
# package). Targets built with the same flags share one set. Those two builds, and the fuzzers', also compile their
# sources in unity sources of several files each (CMAKE_UNITY_BUILD in their presets), which parse the other headers
# once per batch and instantiate the shared templates once: a third less time again. The release and bench presets
# do neither (CMAKE_DISABLE_PRECOMPILE_HEADERS, no unity sources), so that those builds still prove that every source
# includes what it uses and compiles on its own.
set(brusvel_standard_headers
  <algorithm> <array> <chrono> <cstdint> <filesystem> <functional> <limits> <memory> <optional> <stdexcept>
  <string> <string_view> <utility> <vector>)
set(brusvel_qt_headers
  <QApplication> <QCoreApplication> <QDateTime> <QDialog> <QFile> <QLabel> <QMainWindow> <QMenuBar> <QMessageBox>
  <QObject> <QPainter> <QPushButton> <QScreen> <QString> <QTableWidget> <QTimer> <QWidget>)

# brusvel_precompile(<target> [QT] [GTEST] [QTEST] [REUSE <target>]): the standard headers, with Qt's and the test
# framework's where the target uses them; or the headers of another target built with the same flags.
function(brusvel_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT;GTEST;QTEST" "REUSE" "")
  # moc's output for the target mostly comes included in the sources themselves, which leaves this file nearly
  # empty: loading the headers into it would cost more than compiling it.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(arg_REUSE)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE})
    return()
  endif()
  set(headers ${brusvel_standard_headers})
  if(arg_QT)
    list(APPEND headers ${brusvel_qt_headers})
  endif()
  if(arg_GTEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  if(arg_QTEST)
    list(APPEND headers <QTest> <QTemporaryDir>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
