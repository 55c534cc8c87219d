"""The one growth curve every cost, reward and stage factor of the content follows.

step(n) = GROWTH ** (n - 1): each step (stage, level, tier) is 18 % more than the one before.
Amounts are rounded to two significant digits so the numbers read well in the shop.
"""

GROWTH = 1.18


def step(n):
    return GROWTH ** (n - 1)


def nice(value):
    """Rounds to two significant digits (1234 -> 1200, 57.4 -> 57); never below 1."""
    value = float(value)
    if value < 1:
        return 1
    digits = len(str(int(value)))
    unit = 10 ** max(digits - 2, 0)
    return int(round(value / unit) * unit)


def cost(base, n):
    """The price or reward of step n on the curve, from `base` at step 1."""
    return nice(base * step(n))


def factor(n, base=1.0, places=2):
    """A stage factor (hit points, attack) at step n, as a short decimal."""
    return round(base * step(n), places)


def linear(base, per, n):
    """The slower partner curve for small counts (wave counts, stars): base + per * (n - 1)."""
    return base + per * (n - 1)
