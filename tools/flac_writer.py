"""Writes 16-bit mono PCM as a FLAC file (lossless: a decoder gives back exactly the samples written).

Python's standard library only, and the same bytes on every run, so that tools/check_generated.py can
compare a generator's output with the shipped files. Each block of samples is coded with the fixed
predictor (orders 0 to 4) that leaves the smallest residual, Rice-coded in partitions; a block that would
come out larger is stored as it is, and a block of one value as that value.

    write_flac(path, samples, rate)     samples: ints from -32768 to 32767
"""

import hashlib
import struct

BLOCK = 4096  # samples a frame
BITS = 16
MAX_RICE = 14  # the 4-bit Rice parameter's largest value (15 escapes)
MAX_PARTITION_ORDER = 6


class _Bits:
    """Big-endian bit writer."""

    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.count = 0

    def put(self, value, bits):
        self.acc = (self.acc << bits) | (value & ((1 << bits) - 1))
        self.count += bits
        while self.count >= 8:
            self.count -= 8
            self.out.append((self.acc >> self.count) & 0xFF)
        self.acc &= (1 << self.count) - 1

    def rice(self, value, k):
        """One residual: zig-zag folded, its quotient in unary (zeros, then a one), then k low bits."""
        u = (value << 1) if value >= 0 else ((-value) << 1) - 1
        q = u >> k
        while q >= 32:
            self.put(0, 32)
            q -= 32
        self.put((1 << k) | (u & ((1 << k) - 1)), q + 1 + k)

    def align(self):
        if self.count:
            self.put(0, 8 - self.count)


def _crc8(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = ((crc << 1) ^ 0x07) & 0xFF if crc & 0x80 else (crc << 1) & 0xFF
    return crc


_CRC16 = []
for _i in range(256):
    _c = _i << 8
    for _ in range(8):
        _c = ((_c << 1) ^ 0x8005) & 0xFFFF if _c & 0x8000 else (_c << 1) & 0xFFFF
    _CRC16.append(_c)


def _crc16(data):
    crc = 0
    for byte in data:
        crc = ((crc << 8) & 0xFFFF) ^ _CRC16[(crc >> 8) ^ byte]
    return crc


def _utf8_number(n):
    """The frame number as FLAC writes it: UTF-8's coding of a code point, extended to 36 bits."""
    if n < 0x80:
        return bytes([n])
    for length, first in ((2, 0xC0), (3, 0xE0), (4, 0xF0), (5, 0xF8), (6, 0xFC), (7, 0xFE)):
        if n < 1 << (5 * length + 1 + (1 if length == 7 else 0)) or length == 7:
            out = []
            for _ in range(length - 1):
                out.append(0x80 | (n & 0x3F))
                n >>= 6
            out.append(first | n)
            return bytes(reversed(out))
    raise ValueError("frame number too large")


def _residual(block, order):
    """What the fixed predictor of this order leaves: the order-th difference of the samples."""
    r = list(block)
    for _ in range(order):
        r = [r[i] - r[i - 1] for i in range(1, len(r))]
    return r


def _rice_bits(part):
    """Smallest size in bits of a partition and the Rice parameter that gives it."""
    n = len(part)
    total = sum((v << 1) if v >= 0 else ((-v) << 1) - 1 for v in part)
    guess = max(0, min(MAX_RICE, (total // n).bit_length() - 1)) if n and total else 0
    best = None
    for k in range(max(0, guess - 1), min(MAX_RICE, guess + 2) + 1):
        bits = n * (k + 1) + sum((((v << 1) if v >= 0 else ((-v) << 1) - 1) >> k) for v in part)
        if best is None or bits < best[0]:
            best = (bits, k)
    return best


def _partitions(residual, size, order, p):
    """The residual split as partition order p splits it (the first partition is short by the warm-up)."""
    per = size >> p
    parts = []
    at = 0
    for i in range(1 << p):
        n = per - order if i == 0 else per
        parts.append(residual[at:at + n])
        at += n
    return parts


def _best_coding(residual, size, order):
    best = None
    p = 0
    while p <= MAX_PARTITION_ORDER and size % (1 << p) == 0 and (size >> p) > order:
        parts = _partitions(residual, size, order, p)
        coded = [_rice_bits(part) if part else (0, 0) for part in parts]
        bits = 4 * len(parts) + sum(c[0] for c in coded)
        if best is None or bits < best[0]:
            best = (bits, p, [c[1] for c in coded])
        p += 1
    return best


def _subframe(bits, block):
    size = len(block)
    if all(v == block[0] for v in block):
        bits.put(0b00000000, 8)  # CONSTANT
        bits.put(block[0], BITS)
        return
    choices = []
    for order in range(0, min(4, size - 1) + 1):
        residual = _residual(block, order)
        choices.append((sum(abs(v) for v in residual), order, residual))
    _, order, residual = min(choices, key=lambda c: (c[0], c[1]))
    coding = _best_coding(residual, size, order)
    fixed_bits = 8 + order * BITS + 6 + coding[0]
    if fixed_bits >= 8 + size * BITS:
        bits.put(0b00000010, 8)  # VERBATIM
        for v in block:
            bits.put(v, BITS)
        return
    bits.put(0b00010000 | (order << 1), 8)  # FIXED, this order, no wasted bits
    for v in block[:order]:
        bits.put(v, BITS)
    _, p, params = coding
    bits.put(0b00, 2)  # Rice coding with 4-bit parameters
    bits.put(p, 4)
    for part, k in zip(_partitions(residual, size, order, p), params):
        bits.put(k, 4)
        for v in part:
            bits.rice(v, k)


def _frame(number, block, rate_code):
    size = len(block)
    header = bytearray()
    if size == BLOCK:
        size_code, tail = 0b1100, b""  # 4096
    else:
        size_code, tail = 0b0111, struct.pack(">H", size - 1)
    header += bytes([0xFF, 0xF8, (size_code << 4) | rate_code, (0b0000 << 4) | (0b100 << 1)])
    header += _utf8_number(number) + tail
    header.append(_crc8(header))
    bits = _Bits()
    _subframe(bits, block)
    bits.align()
    frame = bytes(header) + bytes(bits.out)
    return frame + struct.pack(">H", _crc16(frame))


def flac_bytes(samples, rate):
    samples = [int(v) for v in samples]
    if any(v < -32768 or v > 32767 for v in samples):
        raise ValueError("samples must fit 16 bits")
    if not 0 < rate < 1 << 20:
        raise ValueError("sample rate out of range")
    frames = [_frame(i, samples[at:at + BLOCK], 0b0110 if rate == 22050 else 0b0000)
              for i, at in enumerate(range(0, len(samples), BLOCK))]
    pcm = b"".join(struct.pack("<h", v) for v in samples)
    info = bytearray()
    info += struct.pack(">HH", BLOCK, BLOCK)
    sizes = [len(f) for f in frames] or [0]
    info += min(sizes).to_bytes(3, "big") + max(sizes).to_bytes(3, "big")
    # rate (20 bits), channels - 1 (3), bits - 1 (5), total samples (36)
    packed = (rate << 44) | (0 << 41) | ((BITS - 1) << 36) | len(samples)
    info += packed.to_bytes(8, "big")
    info += hashlib.md5(pcm).digest()
    head = b"fLaC" + bytes([0x80]) + len(info).to_bytes(3, "big") + bytes(info)  # last block, STREAMINFO
    return head + b"".join(frames)


def write_flac(path, samples, rate):
    with open(path, "wb") as f:
        f.write(flac_bytes(samples, rate))
