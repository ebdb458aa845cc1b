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
