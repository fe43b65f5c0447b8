"""Writes the sample pages of the bundled designs 5 to 12 from their content (designs.py).

Every design has the four sample pages and the gallery preview. The pages differ only in the
content of region 2, the title, the description and the current-page form of the menus; the
preview is the home page with inert links. Run from the repository root:

    python3 tools/designs/pages.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import designs  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "data", "templates")

PAGES = [("index", "Home", "./"), ("about-us", "About Us", "about-us.php"),
         ("picture-gallery", "Picture Gallery", "picture-gallery.php"),
         ("contact-us", "Contact Us", "contact-us.php")]


def main_menu(style, current, preview, attrs):
    """The main menu in the markup of its style; the marker word sits on the container."""
    lines = []
    for i, (_, label, link) in enumerate(PAGES):
        href = "#" if preview else link
        cur = i == current
        if style == 1:
            lines.append('<li%s><a href="%s">%s</a></li>' % (' class="current"' if cur else "", href, label))
        elif style == 2:
            lines.append('<span%s><a href="%s">%s</a></span>' % (' class="current"' if cur else "", href, label))
        elif style == 3:
            lines.append('<a%s href="%s">%s</a> |' % (' class="current"' if cur else "", href, label))
        else:
            lines.append('<li%s><a href="%s"><span>%s</span></a></li>' % (' class="current"' if cur else "", href, label))
    body = "\n".join(lines)
    if style == 1:
        return ('<!-- dtype1 -->\n<nav %s id="sys_navigation" aria-label="Main menu">\n<ul>\n%s\n</ul>\n</nav>'
                % (attrs, body))
    if style == 2:
        return '<!-- dtype2 -->\n<div %s id="sys_navigation">\n%s\n</div>' % (attrs, body)
    if style == 3:
        return '<!-- dtype3 -->\n<div %s id="sys_navigation">\n%s\n</div>' % (attrs, body)
    return '<!-- dtype4 -->\n<ul %s id="sys_navigation">\n%s\n</ul>' % (attrs, body)


def second_menu(style, current, preview, attrs):
    items = []
    for i, (_, label, link) in enumerate(PAGES):
        href = "#" if preview else link
        cur = i == current
        if style in ("1", "1b"):
            items.append('<li%s><a href="%s">%s</a></li>' % (' class="current"' if cur else "", href, label))
        else:
            items.append('<a%s href="%s">%s</a>' % (' class="current"' if cur else "", href, label))
    if style == "1":
        body, tag = "\n".join(items), "ul"
    elif style == "1b":
        body, tag = '\n<li><span class="nav_sep">|</span></li>\n'.join(items), "ul"
    elif style == "2":
        body, tag = "\n".join(items), "div"
    else:
        body, tag = " |\n".join(items), "div"
    return "<!-- 2nd Menu Type %s -->\n<%s %s>\n%s\n</%s>" % (style, tag, attrs, body, tag)


def region(n, html):
    return '<div id="tavodiv%d">\n%s\n</div><!-- tavodiv%d -->' % (n, html.strip(), n)


def page(d, index, preview):
    name = PAGES[index][0]
    content = d.PAGES[name]
    parts = {
        "menu": main_menu(d.MAIN_MENU, index, preview, d.MAIN_MENU_ATTRS),
        "menu2": second_menu(d.SECOND_MENU, index, preview, d.SECOND_MENU_ATTRS),
        "r1": region(1, d.BRAND),
        "r2": region(2, content["body"]),
        "r3": region(3, d.ASIDE),
        "r4": region(4, d.FOOTNOTE),
    }
    if getattr(d, "BAND", None):
        parts["r5"] = region(5, d.BAND)
    body = d.BODY.strip() % parts
    if preview:
        body = body.replace('href="contact-us.php"', 'href="#"').replace('href="about-us.php"', 'href="#"')
        body = body.replace('href="picture-gallery.php"', 'href="#"').replace('href="./"', 'href="#"')
    head = """<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="windows-1252">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>%s | %s</title>
<meta name="description" content="%s">
<meta name="keywords" content="%s">
<!-- The style sheet is imported, not linked, so that the editor's inert-link copy keeps it. -->
<style>@import url(bin/style.css);</style>
</head>
""" % (d.NAME, PAGES[index][1], content["description"], d.KEYWORDS)
    return head + body + "\n</html>\n"


def write(path, text):
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


def main():
    for d in designs.ALL:
        folder = os.path.join(ROOT, str(d.FOLDER))
        os.makedirs(os.path.join(folder, "bin"), exist_ok=True)
        for i, (name, _, _) in enumerate(PAGES):
            write(os.path.join(folder, name + ".html"), page(d, i, False))
        write(os.path.join(folder, "template_preview.html"), page(d, 0, True))


if __name__ == "__main__":
    main()
