# Builds for 64-bit Arm Linux on a Debian machine with the cross compiler and the :arm64 packages
# of packages.txt (see docs/playtest.md). The programs and the tests run under qemu's user mode.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)

# Multiarch keeps the Arm libraries under /usr/lib/aarch64-linux-gnu, so / is the system root.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
