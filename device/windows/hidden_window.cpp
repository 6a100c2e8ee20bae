/*
 * Makes one invisible top-level window for the DirectInput reader, on first use and kept for the
 * life of the process. It also hands any messages waiting for that window to the default window
 * procedure.
 */
#include "windows/hidden_window.h"

namespace kestro::windows_hid {

namespace {

HWND makeWindow() {
    const HINSTANCE instance = ::GetModuleHandleW(nullptr);
    WNDCLASSW type{};
    type.lpfnWndProc = ::DefWindowProcW;
    type.hInstance = instance;
    type.lpszClassName = L"KestroGameSide";
    ::RegisterClassW(&type);
    // Top-level, as DirectInput asks, yet never visible nor in the task bar.
    return ::CreateWindowExW(WS_EX_TOOLWINDOW, type.lpszClassName, L"", WS_POPUP, 0, 0, 0, 0,
                             nullptr, nullptr, instance, nullptr);
}

} // namespace

HWND hiddenWindow() {
    // The window is made on the first call only; if that fails, null is kept and never tried
    // again.
    static const HWND window = makeWindow();
    return window;
}

void pumpHiddenWindow() {
    const HWND window = hiddenWindow();
    if (window == nullptr)
        return;
    MSG message;
    // Only this window's messages are taken, so the rest of the thread's queue is left alone.
    while (::PeekMessageW(&message, window, 0, 0, PM_REMOVE))
        ::DispatchMessageW(&message);
}

} // namespace kestro::windows_hid
