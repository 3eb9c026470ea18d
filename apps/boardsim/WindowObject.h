// The window procedure of the board simulator's own window classes: the
// object handed to CreateWindowExW handles its window's messages, found
// through the window's user data. Before that (the first few messages of
// creation) and after WM_NCDESTROY, default processing.
//
// The class has a member `HWND window`, set here at WM_NCCREATE and
// cleared at WM_NCDESTROY, and `LRESULT OnMessage(UINT, WPARAM, LPARAM)`.
#pragma once

#include <windows.h>

template <class Object>
LRESULT CALLBACK ObjectProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* object = static_cast<Object*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    object->window = hwnd;
  }
  auto* object = reinterpret_cast<Object*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!object) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    object->window = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return object->OnMessage(message, wParam, lParam);
}

// Registers a class of such windows once per process; later calls find it.
template <class Object>
void RegisterObjectClass(const wchar_t* name, UINT style = 0, HBRUSH background = nullptr) {
  WNDCLASSW windowClass = {};
  if (GetClassInfoW(GetModuleHandleW(nullptr), name, &windowClass)) return;
  windowClass.style = style;
  windowClass.lpfnWndProc = ObjectProcedure<Object>;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassW(&windowClass);
}
