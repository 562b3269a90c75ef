#!/usr/bin/env python3
"""Writes the built-in text tables under resources/Text/.

Each table is one MessagePack array of str values, nothing before or after it; the label table
and each language's text table are parallel (text i belongs to label i). Only Japanese is
shipped built in; newer labels come from the text bundles.

Run from anywhere: scripts/make_text_tables.py
"""
import os
import struct

# label, Japanese text
ENTRIES = [
    ("c_ok", "OK"),
    ("c_campaign", "キャンペーン"),
    ("c_finish_time", "開催期間 {0}"),
    ("c_cancel", "キャンセル"),
    ("c_yes", "はい"),
    ("c_no", "いいえ"),
    ("c_close", "閉じる"),
    ("c_retry", "リトライ"),
    ("c_whet", "まで"),
    ("m_m_normal", "ノーマル"),
    ("m_m_hard", "ハード"),
    ("m_m_expert", "エキスパート"),
    ("m_present_received_at", "受取日時 {0}"),
    ("m_title_touch_to_start", "タッチしてスタート"),
    ("m_title_version", "Ver.{0} ({1:D3})"),
    ("e_boot_connection_error", "通信エラーが発生しました。\n通信環境の良い場所で再度お試しください。"),
]


def pack_str(text):
    data = text.encode("utf-8")
    n = len(data)
    if n < 32:
        header = bytes([0xA0 | n])
    elif n < 0x100:
        header = bytes([0xD9, n])
    elif n < 0x10000:
        header = b"\xDA" + struct.pack(">H", n)
    else:
        header = b"\xDB" + struct.pack(">I", n)
    return header + data


def pack_array(strings):
    n = len(strings)
    if n < 16:
        header = bytes([0x90 | n])
    elif n < 0x10000:
        header = b"\xDC" + struct.pack(">H", n)
    else:
        header = b"\xDD" + struct.pack(">I", n)
    return header + b"".join(pack_str(s) for s in strings)


def main():
    labels = [label for label, _ in ENTRIES]
    if len(set(labels)) != len(labels):
        raise SystemExit("repeated label")
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Text")
    os.makedirs(out, exist_ok=True)
    tables = {"labels.bytes": labels, "text_ja.bytes": [text for _, text in ENTRIES]}
    for name, strings in tables.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(pack_array(strings))
        print(f"resources/Text/{name}: {len(strings)} strings")


if __name__ == "__main__":
    main()
