# The Debian 12 packages the build and the tests need, sourced by run.sh and test.sh.
BUILD_PACKAGES=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev          # the window (Qt 6 Widgets)
    qt6-tools-dev qt6-l10n-tools    # its texts in each language (Qt Linguist: lupdate, lrelease)
    python3                         # pomu-report's texts in each language, from the same catalogues
    fonts-ipafont-gothic            # a Japanese font for the window
    nlohmann-json3-dev              # pomu-report --json
    libsqlite3-dev                  # the history of records
)
TEST_PACKAGES=(
    libgtest-dev                    # core tests
    python3 python3-jsonschema      # the Shift-JIS table's and the JSON schemas' checks
    clang libclang-rt-14-dev        # the sanitizer build and the fuzzer (libFuzzer, ASan, UBSan)
    clang-tidy                      # the limits on functions' size and complexity (.clang-tidy)
    ccache                          # the compilers' cache, beside Qt for Windows's
    libbenchmark-dev                # the benchmarks, built and smoke-run by the tests
    xauth xvfb                      # screenshots under a virtual display
    python3-pyatspi python3-dbus at-spi2-core  # what a screen reader hears (AT-SPI)
    g++-mingw-w64-x86-64-posix      # the Windows build
    ninja-build                     # Qt for Windows, built from Debian's source
    tcl                             # SQLite for Windows: its single-file form, from Debian's source
    qt6-translations-l10n           # Qt's Japanese texts, built into pomu.exe
    wine wine64 xdotool             # runs the Windows tests; drags files onto pomu.exe
    emscripten                      # the browser page's core in WebAssembly
    desktop-file-utils appstream    # checks of the desktop entry and the metainfo
    dpkg-dev file lintian           # the Debian package: its dependencies, stripped programs, checks
    nodejs chromium firefox-esr     # the browser tests (Playwright and puppeteer-core drive them)
)
