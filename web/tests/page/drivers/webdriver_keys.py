"""Key presses as W3C WebDriver key actions, the same in classic WebDriver and in BiDi: a DOM key
name becomes the key's code point in WebDriver's private-use table, a modifier is held around
its key."""

# The DOM key names the tests press, and their WebDriver code points.
NAMED = {
    "Backspace": "\ue003", "Tab": "\ue004", "Enter": "\ue007", "Shift": "\ue008",
    "Control": "\ue009", "Alt": "\ue00a", "Escape": "\ue00c", "PageUp": "\ue00e",
    "PageDown": "\ue00f", "End": "\ue010", "Home": "\ue011", "ArrowLeft": "\ue012",
    "ArrowUp": "\ue013", "ArrowRight": "\ue014", "ArrowDown": "\ue015", "Insert": "\ue016",
    "Delete": "\ue017", "Meta": "\ue03d",
    **{f"F{n}": chr(0xe031 + n - 1) for n in range(1, 13)},
}


def key_actions(keys):
    """One input source's actions for the KeyPresses, in order."""
    actions = []
    for press in keys:
        value = NAMED[press.key] if len(press.key) > 1 else press.key
        held = [NAMED[name] for name, on in (("Control", press.ctrl), ("Alt", press.alt)) if on]
        actions += [{"type": "keyDown", "value": key} for key in held]
        actions += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        actions += [{"type": "keyUp", "value": key} for key in reversed(held)]
    return [{"type": "key", "id": "keyboard", "actions": actions}]
