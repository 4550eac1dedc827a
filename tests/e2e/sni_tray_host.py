"""A tray host as Wayland desktops have them (KDE Plasma, GNOME with its AppIndicator
extension, waybar): the StatusNotifierWatcher on the session bus, which items register
with, and helpers that act as the host on an item (read it, click it, ask for its menu).

Run as a script, it serves the watcher until it is ended and prints each registered
item's bus name on a line of its own."""

import sys

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM_PATH = "/StatusNotifierItem"
ITEM_INTERFACE = "org.kde.StatusNotifierItem"
INTROSPECTION = """<node><interface name="org.kde.StatusNotifierWatcher">
<method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
<method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
<property name="RegisteredStatusNotifierItems" type="as" access="read"/>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<property name="ProtocolVersion" type="i" access="read"/>
<signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
<signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
<signal name="StatusNotifierHostRegistered"/>
</interface></node>"""


def serve():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    items = []

    def call(connection, sender, path, interface, method, parameters, invocation):
        if method == "RegisterStatusNotifierItem":
            # Items name their bus name, or (some toolkits) only their object path.
            service = parameters.unpack()[0]
            item = service if service.startswith((":", "org.")) else sender
            items.append(item)
            print(item, flush=True)
            connection.emit_signal(None, path, WATCHER, "StatusNotifierItemRegistered",
                                   GLib.Variant("(s)", (item,)))
        invocation.return_value(None)

    def get(connection, sender, path, interface, name):
        return {"RegisteredStatusNotifierItems": GLib.Variant("as", items),
                "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
                "ProtocolVersion": GLib.Variant("i", 0)}[name]

    node = Gio.DBusNodeInfo.new_for_xml(INTROSPECTION)
    bus.register_object("/StatusNotifierWatcher", node.interfaces[0], call, get, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, WATCHER, Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: print("watching", flush=True), lambda *_: loop.quit())
    loop.run()


def item_property(item, name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync(item, ITEM_PATH, "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", (ITEM_INTERFACE, name)), None,
                          Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def act_on(item, method, x=640, y=1000):
    """What the host does on a click (Activate) or a right click (ContextMenu)."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync(item, ITEM_PATH, ITEM_INTERFACE, method, GLib.Variant("(ii)", (x, y)), None,
                  Gio.DBusCallFlags.NONE, 5000, None)


def on_bus(name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", (name,)), None,
                          Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


if __name__ == "__main__":
    sys.exit(serve())
