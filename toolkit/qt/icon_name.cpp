#include "toolkit/qt/icon_name.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>

void SetIconName(QWidget* window, const QString& name) {
  // The offscreen platform answers as an X11 application too, but without a
  // connection: only the xcb platform has one to set the name on.
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  // The older name is Latin-1 only: non-Latin-1 characters become '?' there,
  // and whole in the UTF-8 one.
  const QByteArray latin1 = name.toLatin1();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING,
                      8, static_cast<uint32_t>(latin1.size()), latin1.constData());
  auto atom = [&](const char* atomName) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(atomName)), atomName);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
  };
  const xcb_atom_t netIconName = atom("_NET_WM_ICON_NAME");
  const xcb_atom_t utf8 = atom("UTF8_STRING");
  if (netIconName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
  const QByteArray text = name.toUtf8();
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netIconName, utf8, 8,
                      static_cast<uint32_t>(text.size()), text.constData());
  xcb_flush(connection);
}
