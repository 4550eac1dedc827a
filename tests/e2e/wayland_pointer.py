"""A pointer for a headless wlroots desktop, which has none: a minimal Wayland client that
speaks the wire protocol itself and drives zwlr_virtual_pointer_v1 (move to a place on
the output, click the left button)."""

import os
import socket
import struct
import time

BTN_LEFT = 0x110


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)


class VirtualPointer:
    def __init__(self, width, height):
        self.extent = (width, height)
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"],
                                       os.environ["WAYLAND_DISPLAY"]))
        self.next_id = 2
        registry = self._new_id()
        self._send(1, 1, struct.pack("<I", registry))  # wl_display.get_registry
        globals_ = self._roundtrip(registry)
        manager = self._bind(globals_, "zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = self._new_id()
        # create_virtual_pointer(seat: null, id): the compositor's default seat.
        self._send(manager, 0, struct.pack("<II", 0, self.pointer))
        self._roundtrip(None)

    def move_to(self, x, y):
        self._send(self.pointer, 1, struct.pack("<IIIII", self._time(), x, y, *self.extent))
        self._send(self.pointer, 4, b"")  # frame
        self._roundtrip(None)

    def click(self, x, y):
        self.move_to(x, y)
        time.sleep(0.2)
        for state in (1, 0):
            self._send(self.pointer, 2, struct.pack("<III", self._time(), BTN_LEFT, state))
            self._send(self.pointer, 4, b"")
            self._roundtrip(None)
            time.sleep(0.05)

    def close(self):
        self._send(self.pointer, 8, b"")  # destroy
        self._roundtrip(None)
        self.sock.close()

    def _time(self):
        return int(time.monotonic() * 1000) & 0xFFFFFFFF

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _bind(self, globals_, interface, version):
        name = next(n for n, i in globals_.items() if i == interface)
        new = self._new_id()
        self._send(2, 0, struct.pack("<I", name) + _string(interface)
                   + struct.pack("<II", version, new))
        return new

    def _send(self, target, opcode, payload):
        self.sock.sendall(struct.pack("<II", target, (8 + len(payload)) << 16 | opcode)
                          + payload)

    def _roundtrip(self, registry):
        """Waits for a wl_display.sync callback; returns the globals the registry named."""
        callback = self._new_id()
        self._send(1, 0, struct.pack("<I", callback))
        globals_ = {}
        buffer = b""
        while True:
            while len(buffer) < 8:
                buffer += self._receive()
            target, size_opcode = struct.unpack_from("<II", buffer)
            size, opcode = size_opcode >> 16, size_opcode & 0xFFFF
            while len(buffer) < size:
                buffer += self._receive()
            body, buffer = buffer[8:size], buffer[size:]
            if target == 1 and opcode == 0:  # wl_display.error
                raise RuntimeError("Wayland error: %r" % body)
            if target == registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", body)
                globals_[name] = body[8:8 + length - 1].decode()
            if target == callback:
                return globals_

    def _receive(self):
        data = self.sock.recv(4096)
        if not data:
            raise RuntimeError("the compositor closed the connection")
        return data
