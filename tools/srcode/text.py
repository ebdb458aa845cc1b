"""Small helpers shared by the section sources."""

from string import Template


def fill(source, **values):
    """The source with $name placeholders replaced; C text itself never holds "$"."""
    return Template(source).substitute(**values)


def section(tag, body):
    """A template section: the tag lines around body (which ends with a newline)."""
    assert body.endswith("\n"), tag
    return "[#%s]\n%s[/#%s]\n" % (tag, body, tag)


def function_doc(brief):
    return "/**\n  * @brief  %s\n  * @param  none\n  * @retval none\n  */\n" % brief


def user_region(name, indent=""):
    return "%s/* add user code begin %s */\n\n%s/* add user code end %s */\n" % (indent, name, indent, name)


def block(tag, body):
    """A section followed by one blank line."""
    return section(tag, body) + "\n"


# The pin's set-up after its comment line, which names the pin.
PIN_BODY = """\
  gpio_init_struct.gpio_drive_strength = $drive;
  gpio_init_struct.gpio_out_type  = GPIO_OUTPUT_PUSH_PULL;
  gpio_init_struct.gpio_mode = GPIO_MODE_MUX;
  gpio_init_struct.gpio_pins = GPIO_PINS_0;
  gpio_init_struct.gpio_pull = GPIO_PULL_NONE;
  gpio_init(GPIOA, &gpio_init_struct);
"""

_PIN = "  /* configure the $name pin */\n" + PIN_BODY

# The multiplexer families route the pin by its mux number; the remap families by a remap group.
PIN_MUX_LINE = "  gpio_pin_mux_config(GPIOA, GPIO_PINS_SOURCE0, GPIO_MUX_1);\n"


def pin_sample(name, form):
    """The sample set-up of one pin as a pin section holds it, for the form's routing."""
    text = fill(_PIN, name=name, drive=form["drive"])
    return text if form["remap"] else text + PIN_MUX_LINE


_REMARKS = """\
  /**
   * Users need to configure $t interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding $t interrupt.
   *     --$enable(...)
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
  */
"""


def interrupt_remarks(t, prefix, enable):
    """The "[#interrupt remarks]" section of instance t (lower case); enable names the driver's
    interrupt-enable call. The emitter appends one line per handler and closes the comment."""
    return block("interrupt remarks", fill(_REMARKS, t=t, prefix=prefix, enable=enable))


def function_declaration(t):
    """The "[#<t> function]" section of the configuration header: the prototype of fb_<t>_init."""
    return section("%s function" % t, "/* init %s function. */\nvoid fb_%s_init(void);\n" % (t, t))


def function_call(t):
    """The "[#<t> function]" section of main.c: the call of fb_<t>_init and a blank line."""
    return section("%s function" % t, "  /* init %s function. */\n  fb_%s_init();\n" % (t, t)) + "\n"


def function_frame(t, declarations, body):
    """The function fb_<t>_init with its comment, user-code regions, the declarations and the
    sections of body; the whole as the "[#<t> function]" section and a blank line."""
    text = function_doc("init %s function." % t)
    text += "void fb_%s_init(void)\n{\n" % t
    text += user_region("%s_init 0" % t, "  ") + "\n"
    text += declarations
    text += user_region("%s_init 1" % t, "  ") + "\n"
    text += body
    text += user_region("%s_init 2" % t, "  ") + "}\n"
    return section("%s function" % t, text) + "\n"
