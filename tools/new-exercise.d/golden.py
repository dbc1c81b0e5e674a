# SPDX-License-Identifier: GPL-3.0-or-later
"""The template's rule worked out apart from its C++: the golden lines its
conformance adapter and window test read, and the seeds of its fuzz target.
Replace this with the new program's own rule once its logic replaces the
template's (or write its golden lines another way, never from its C++)."""

import json
import random

# The check's marks on the 2-5 scale, from the least points that earn each.
FIVE = [(0, "2 (Бад)"), (2, "3 (Миёна)"), (3, "4 (Хуб)"), (5, "5 (Аъло)")]
WORDS = ["Ғайриқаноатбахш", "Қаноатбахш", "Хуб", "Аъло"]
POINTS = [2, 3]
INT32_MAX = 2**31 - 1


def factors(c):
    return [
        (2 + c["tick"] % 8, 11 + (c["day"] + c["sec"]) % 89),
        (11 + (7 * c["min"] + c["msec"]) % 89, 11 + (c["year"] + c["month"] + c["hour"]) % 89),
    ]


def read_int(text):
    """A 32-bit whole number with an optional sign, or None."""
    digits = text[1:] if text[:1] in "+-" else text
    if not digits or not all("0" <= ch <= "9" for ch in digits):
        return None
    value = -int(digits) if text[:1] == "-" else int(digits)
    return value if -(2**31) <= value <= INT32_MAX else None


def mark(points, scale):
    if scale == 5:
        return [text for least, text in FIVE if points >= least][-1]
    ten = max(1, round_half_up(10 * points, sum(POINTS)))
    band = 3 if ten >= 8 else 2 if ten >= 6 else 1 if ten >= 3 else 0
    return "%d (%s)" % (ten, WORDS[band])


def round_half_up(num, den):
    return (2 * num + den) // (2 * den)


def check(products, answers, scale):
    verdicts, points = [], 0
    for k, product in enumerate(products):
        box = "Edit%d" % (k + 1)
        text = answers.get(box, "")
        if not text:
            verdicts.append("avNone")
            continue
        value = read_int(text)
        if value is None:
            message = "'%s' is not a valid integer value" % text
            return {"verdicts": verdicts,
                    "error": {"type": "EConvertError", "message": message, "at": box}}
        right = value == product
        points += POINTS[k] if right else 0
        verdicts.append("avRight" if right else "avWrong")
    return {"verdicts": verdicts, "score": points, "mark": mark(points, scale)}


def clocks(rng, count):
    """The ends of the fields first, then readings drawn at random."""
    yield {"tick": 0, "year": 0, "month": 0, "day": 0, "hour": 0, "min": 0, "sec": 0, "msec": 0}
    yield {"tick": 2**32 - 1, "year": 2099, "month": 12, "day": 31, "hour": 23, "min": 59,
           "sec": 59, "msec": 999}
    yield {"tick": 2**31, "year": 2000, "month": 1, "day": 1, "hour": 0, "min": 0, "sec": 0,
           "msec": 0}
    for _ in range(count - 3):
        yield {"tick": rng.randrange(2**32), "year": rng.randrange(2000, 2100),
               "month": rng.randrange(1, 13), "day": rng.randrange(1, 29),
               "hour": rng.randrange(24), "min": rng.randrange(60), "sec": rng.randrange(60),
               "msec": rng.randrange(1000)}


def answers_for(n, products):
    """Right, wrong, empty, with leading zeros, and texts the check stops on."""
    right = [str(p) for p in products]
    ways = [
        right,
        [right[0], str(products[1] + 1)],
        ["", right[1]],
        [right[0], ""],
        ["", ""],
        ["00" + right[0], "0" + right[1]],
        [str(products[0] + 10), "12x"],
        ["2147483648", right[1]],
        [right[0], "-" + right[1]],
    ]
    return {"Edit%d" % (k + 1): t for k, t in enumerate(ways[n % len(ways)]) if t}


def lines(count=40, seed=1):
    rng = random.Random(seed)
    for n, clock in enumerate(clocks(rng, count)):
        f = factors(clock)
        products = [a * b for a, b in f]
        answers = answers_for(n, products)
        scale = 10 if n % 4 == 3 else 5
        yield {
            "id": n + 1,
            "clock": clock,
            "texts": {"Label4": "%d × %d =" % f[0], "Label5": "%d × %d =" % f[1]},
            "labels": {"Label6": str(f[0][0]), "Label7": str(f[0][1]),
                       "Label8": str(f[1][0]), "Label9": str(f[1][1])},
            "products": products,
            "check": {"answers": answers, "scale": scale,
                      "result": check(products, answers, scale)},
        }


def golden_text():
    return "".join(json.dumps(line, ensure_ascii=False) + "\n" for line in lines())


def fuzz_seeds():
    """The fuzz target's input: 12 header bytes choosing the clock, then the
    answers a line each ("=" the right product)."""
    rng = random.Random(7)
    answers = [b"=\n=", b"=\n1", b"\n=", b"12x\n=", b"99999999999\n", b"0\n-0"]
    for n, typed in enumerate(answers):
        header = bytes([n % 2] + [rng.randrange(256) for _ in range(11)])
        yield "seed%03d" % n, header + typed
