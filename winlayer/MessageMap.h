/*
 * Builds per-class tables that connect window messages to member functions, each linked to the
 * table of a base class. A class declares its table with DECLARE_MESSAGE_MAP and defines it
 * between BEGIN_MESSAGE_MAP and END_MESSAGE_MAP, with the entry macros in between. The dispatcher
 * calls FindMessageEntry on the target and then the entry's thunk, which unpacks wParam and lParam
 * and calls the handler.
 */
#pragma once
#include <windows.h>

#include <type_traits>

class CCmdTarget;

// One routed message: a capture-less thunk that casts the target back to the
// class whose map holds the entry and calls its handler.
struct MessageMapEntry {
  UINT message;
  // The cast in the thunk is unchecked, so target must be the object whose own map chain supplied
  // the entry.
  LRESULT (*handler)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

// A class's own entries (ended by a null handler) and the map of its base.
struct MessageMap {
  // Null in CCmdTarget's own map, which ends the search.
  const MessageMap* base;
  const MessageMapEntry* entries;
};

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  // Virtual, so a search started through a base pointer still begins at the most derived map.
  virtual const MessageMap* GetMessageMap() const;

  // Searches this class's map first, then each base's in turn.
  const MessageMapEntry* FindMessageEntry(UINT message) const;
};

// Leaves the access at protected, so public members declared after it need their own specifier.
#define DECLARE_MESSAGE_MAP()                       \
 public:                                            \
  const MessageMap* GetMessageMap() const override; \
                                                    \
 protected:

// Opens a member function and an array that END_MESSAGE_MAP must close. Because the thunks are
// written inside a member function, they can call private handlers.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)        \
  const MessageMap* theClass::GetMessageMap() const { \
    using ThisClass = theClass;                       \
    using TheBaseClass = baseClass;                   \
    static const MessageMapEntry entries[] = {
// The qualified call to the base's GetMessageMap is not virtual; a virtual one would enter this
// same function again.
#define END_MESSAGE_MAP()                                                     \
  { 0, nullptr }                                                              \
  }                                                                           \
  ;                                                                           \
  static_assert(std::is_base_of<TheBaseClass, ThisClass>::value,              \
                "a message map must chain to a base class of its own class"); \
  static const MessageMap map = {TheBaseClass::GetMessageMap(), entries};     \
  return &map;                                                                \
  }

// Entry whose thunk has self_ (the object), wParam_ and lParam_ at hand.
#define WINLAYER_MAP_ENTRY(msg, ...)                                         \
  {msg, [](CCmdTarget* target_, WPARAM wParam_, LPARAM lParam_) -> LRESULT { \
     ThisClass* self_ = static_cast<ThisClass*>(target_);                    \
     (void)self_;                                                            \
     (void)wParam_;                                                          \
     (void)lParam_;                                                          \
     __VA_ARGS__                                                             \
   }},

// Coordinates keep their sign: lParam 0x0014FFFB gives x -5 and y 20. Default processing is not
// run afterwards, so a handler that wants it must call Default() itself.
#define WINLAYER_MOUSE_ENTRY(msg, handler)                                                         \
  WINLAYER_MAP_ENTRY(msg, self_->handler(static_cast<UINT>(wParam_), CPoint::FromLParam(lParam_)); \
                     return 0;)

// LRESULT handler(WPARAM, LPARAM), for any message.
#define ON_MESSAGE(msg, handler) WINLAYER_MAP_ENTRY(msg, return self_->handler(wParam_, lParam_);)

// The handler's result goes back to the system: 0 lets creation go on, -1 makes it fail.
#define ON_WM_CREATE() \
  WINLAYER_MAP_ENTRY(WM_CREATE, return self_->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam_));)
#define ON_WM_DESTROY() WINLAYER_MAP_ENTRY(WM_DESTROY, self_->OnDestroy(); return 0;)
#define ON_WM_CLOSE() WINLAYER_MAP_ENTRY(WM_CLOSE, self_->OnClose(); return 0;)
// OnPaint has to validate the window, as a CPaintDC does through BeginPaint, or WM_PAINT keeps
// coming.
#define ON_WM_PAINT() WINLAYER_MAP_ENTRY(WM_PAINT, self_->OnPaint(); return 0;)
// dc_ only borrows the context, so its destructor does not delete it. A nonzero result reports the
// background as erased.
#define ON_WM_ERASEBKGND()                                                   \
  WINLAYER_MAP_ENTRY(WM_ERASEBKGND, CDC dc_(reinterpret_cast<HDC>(wParam_)); \
                     return self_->OnEraseBkgnd(&dc_);)
#define ON_WM_TIMER() \
  WINLAYER_MAP_ENTRY(WM_TIMER, self_->OnTimer(static_cast<UINT_PTR>(wParam_)); return 0;)
// The other window arrives as null unless this module routes it to an object. The high word is
// nonzero when the window is minimized.
#define ON_WM_ACTIVATE()                                                                           \
  WINLAYER_MAP_ENTRY(WM_ACTIVATE,                                                                  \
                     self_->OnActivate(LOWORD(wParam_),                                            \
                                       CWnd::FromHandlePermanent(reinterpret_cast<HWND>(lParam_)), \
                                       static_cast<BOOL>(HIWORD(wParam_)));                        \
                     return 0;)
#define ON_WM_LBUTTONDOWN() WINLAYER_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() WINLAYER_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() WINLAYER_MOUSE_ENTRY(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() WINLAYER_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEMOVE() WINLAYER_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
