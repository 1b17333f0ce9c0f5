# Headers that nearly every source includes, parsed once per target instead of once per source. make test compiles
# everything twice (optimised and under the sanitizers), and parsing these headers was the larger part of that
# time. The release, bench and package presets switch them off (CMAKE_DISABLE_PRECOMPILE_HEADERS), so that those
# builds still prove that every source includes what it uses.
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
