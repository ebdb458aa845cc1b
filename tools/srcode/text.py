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


_REMARKS = """\
  /**
   * Users need to configure $name interrupt functions according to the actual application.
   * 1. Call the below function to enable the corresponding $name interrupt.
   *     --${driver}_interrupt_enable(...)
   * 2. Add the user's interrupt handler code into the below function in the ${prefix}_int.c file.
  */
"""


def interrupt_remarks(name, driver, prefix):
    """Body of an "[#interrupt remarks]" section; the emitter appends the handler names."""
    return fill(_REMARKS, name=name, driver=driver, prefix=prefix)


def init_declaration(name):
    """"[#<name> function]" of the configuration header: the prototype of fb_<name>_init."""
    return section("%s function" % name, "/* init %s function. */\nvoid fb_%s_init(void);\n" % (name, name))


def init_call(name):
    """"[#<name> function]" of main.c: the call of fb_<name>_init, then a blank line."""
    return section("%s function" % name, "  /* init %s function. */\n  fb_%s_init();\n" % (name, name)) + "\n"
