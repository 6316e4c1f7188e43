"""The skins: roles turned into colours and written as PNG strips, one set per
scheme."""
import struct
import zlib

from palette import skin_path

from .pieces import *  # noqa: F401,F403
from .raster import *  # noqa: F401,F403
from .roles import *  # noqa: F401,F403
from .schemes import *  # noqa: F401,F403


# --------------------------------------------------------------------------
# roles -> RGBA, PNG writing

def resolve(r, col):
    """Average each pixel's 4 x 4 samples into straight RGBA."""
    out = bytearray(FW * FH * 4)
    cache = {}
    w = r.w
    buf = bytes(r.buf)
    zero = bytes(SS * SS)
    for oy in range(FH):
        rows = [buf[(oy * SS + k) * w:(oy * SS + k + 1) * w] for k in range(SS)]
        o = oy * FW * 4
        for ox in range(FW):
            a = ox * SS
            key = rows[0][a:a + SS] + rows[1][a:a + SS] + rows[2][a:a + SS] + rows[3][a:a + SS]
            if key == zero:
                continue
            px = cache.get(key)
            if px is None:
                n = 0
                sr = sg = sb = 0
                for v in key:
                    if v:
                        c = col[v]
                        if c is None:
                            raise ValueError("role %d has no colour" % v)
                        n += 1
                        sr += c[0]
                        sg += c[1]
                        sb += c[2]
                px = bytes((round(sr / n), round(sg / n), round(sb / n), round(255 * n / (SS * SS))))
                cache[key] = px
            out[o + ox * 4:o + ox * 4 + 4] = px
    return out


def write_png(fn, width, height, rgba):
    raw = bytearray()
    stride = width * 4
    prev = bytes(stride)
    for y in range(height):
        line = rgba[y * stride:(y + 1) * stride]
        # "up" filter on rows like the one above, "sub" otherwise, whichever is smaller
        up = bytes((line[i] - prev[i]) & 255 for i in range(stride))
        sub = bytes((line[i] - (line[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        cost_up = sum(v if v < 128 else 256 - v for v in up)
        cost_sub = sum(v if v < 128 else 256 - v for v in sub)
        if cost_up < cost_sub:
            raw += b"\x02" + up
        else:
            raw += b"\x01" + sub
        prev = line

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)

    png = (b"\x89PNG\r\n\x1a\n"
           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
           + chunk(b"IEND", b""))
    with open(fn, "wb") as fh:
        fh.write(png)


def build_skins():
    # shapes once per frame, paint per scheme
    frames = {}
    for suffix, forms in STRIPS.items():
        frames[suffix] = []
        for form in forms:
            f = Skin()
            machine(f, **form)
            if suffix:
                sparks(f, len(frames[suffix]))
            frames[suffix].append(f.r)
    for stem, sch, paint in SCHEMES:
        col = role_colours(sch)
        for suffix, rasters in frames.items():
            imgs = []
            for base in rasters:
                f = Skin()
                f.r = base.copy()
                paint(f)
                imgs.append(resolve(f.r, col))
            strip = bytearray()
            for y in range(FH):
                for img in imgs:
                    strip += img[y * FW * 4:(y + 1) * FW * 4]
            write_png(skin_path(stem + suffix + ".png"), FW * 3, FH, strip)
