"""English texts of the rows: every key a row carries is registered here with its text."""

TEXTS = {}


def t(key, english):
    """Registers the English text of a language key and returns the key for the row."""
    old = TEXTS.get(key)
    if old is not None and old != english:
        raise ValueError("text key %r given two texts: %r and %r" % (key, old, english))
    TEXTS[key] = english
    return key
