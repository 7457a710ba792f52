#!/usr/bin/python3
"""Writes drawings as another CAD program would have made them, for the tests
that draw into a user's drawing and check that all of it is still there.

    dxf_samples.py OUTDIR

OUTDIR gets:
  user_r2000.dxf            R2000, all kinds of model-space entities, blocks,
                            paper space, objects, XDATA, overrides; the portal
                            frame (three LINEs) alone on layer "Frame"
  user_r2004.dxf            the same as R2004, where ezdxf also writes the true
                            colour (420) and the transparency (440)
  user_r12.dxf              R12 with handles, the same portal and a few things
  user_r12_nohandles.dxf    the same R12 drawing written without handles
  entity_<NAME>.dxf         one tiny R2000 drawing per entity kind, for fuzzing

The files are the same on every run (fixed creation data, fixed entity order).
"""

import sys
from collections import OrderedDict
from pathlib import Path

import ezdxf
from ezdxf.math import Vec3

# Fixed dates and GUIDs in the header, so the output does not depend on the clock.
ezdxf.options.write_fixed_meta_data_for_testing = True

PORTAL = [((0, 0), (0, 4)), ((0, 4), (6, 4)), ((6, 4), (6, 0))]

# Layers: name, colour, linetype, lineweight (1/100 mm, -3 = default)
USER_LAYERS = [
    ("Frame", 7, "CONTINUOUS", -3),
    ("MOMENT", 5, "CONTINUOUS", 25),
    ("ConcreteP", 1, "CONTINUOUS", 35),
    ("Lines", 3, "CONTINUOUS", 18),
    ("Curves", 4, "DASHED", 25),
    ("Hidden", 8, "HIDDEN", 13),
    ("Texts", 2, "CONTINUOUS", 0),
    ("Fills", 30, "CONTINUOUS", 50),
    ("Dims", 6, "CONTINUOUS", 9),
    ("Axes", 1, "CENTER", 15),
    ("Blocks", 140, "DASHDOT", 30),
    ("3D", 250, "PHANTOM", 20),
    ("Paper", 7, "CONTINUOUS", 25),
]

EXTRA_LINETYPES = [
    ("USER_DASH_DOT_DOT", "user: dash dot dot __ . . __ . .", [1.4, 0.8, -0.2, 0.0, -0.2, 0.0, -0.2]),
    ("USER_LONG_GAP", "user: long dash, long gap ____   ____", [3.0, 2.0, -1.0]),
    ("USER_FINE", "user: fine dots . . . .", [0.2, 0.0, -0.2]),
]

EXTRA_STYLES = [
    ("UserRoman", "romans.shx", 0.0, 1.0),
    ("UserArial", "arial.ttf", 0.35, 0.9),
    ("UserFixed", "isocp.shx", 0.25, 1.0),
]


def setup_tables(doc, layers=USER_LAYERS):
    for name, color, linetype, lineweight in layers:
        if name not in doc.layers:
            doc.layers.add(name, color=color, linetype=linetype, lineweight=lineweight)
    for name, description, pattern in EXTRA_LINETYPES:
        if name not in doc.linetypes:
            doc.linetypes.add(name, pattern=pattern, description=description)
    for name, font, height, width in EXTRA_STYLES:
        if name not in doc.styles:
            doc.styles.add(name, font=font, dxfattribs={"height": height, "width": width})


def portal(msp):
    for start, end in PORTAL:
        msp.add_line(start, end, dxfattribs={"layer": "Frame"})


# Entity builders: each adds one kind of entity (and what it needs) at origin `o`.
def b_line(doc, msp, o):
    return [msp.add_line(o + (0, 0), o + (5, 2), dxfattribs={"layer": "Lines"})]


def b_circle(doc, msp, o):
    return [msp.add_circle(o + (1, 1), 1.25, dxfattribs={"layer": "Curves"})]


def b_arc(doc, msp, o):
    return [msp.add_arc(o + (1, 1), 1.5, 15, 200, dxfattribs={"layer": "Curves"})]


def b_point(doc, msp, o):
    return [msp.add_point(o + (0.5, 0.5, 0.25), dxfattribs={"layer": "Lines"})]


def b_solid(doc, msp, o):
    return [msp.add_solid([o + (0, 0), o + (2, 0), o + (0, 1), o + (2, 1.5)], dxfattribs={"layer": "Fills"})]


def b_trace(doc, msp, o):
    return [msp.add_trace([o + (0, 0), o + (3, 0), o + (0, 0.4), o + (3, 0.4)], dxfattribs={"layer": "Fills"})]


def b_3dface(doc, msp, o):
    return [msp.add_3dface([o + (0, 0, 0), o + (2, 0, 0.5), o + (2, 2, 1), o + (0, 2, 0.5)],
                           dxfattribs={"layer": "3D", "invisible": 2})]


def b_text(doc, msp, o):
    t = msp.add_text("User text \u00e9\u00e8 50%% done", dxfattribs={
        "layer": "Texts", "height": 0.35, "rotation": 12.5, "style": "UserRoman"})
    t.set_placement(o + (0, 0))
    t2 = msp.add_text("Centred", dxfattribs={"layer": "Texts", "height": 0.25, "style": "OpenSans"})
    t2.set_placement(o + (2, 1), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    return [t, t2]


def b_mtext(doc, msp, o):
    m = msp.add_mtext("First line of a note\\PSecond {\\C1;red} line\\P\\LUnderlined",
                      dxfattribs={"layer": "Texts", "char_height": 0.3, "width": 6.0, "style": "UserArial"})
    m.set_location(o + (0, 3), rotation=5, attachment_point=1)
    return [m]


def b_lwpolyline(doc, msp, o):
    pts = [(o.x + 0, o.y + 0, 0.05, 0.05, 0), (o.x + 3, o.y + 0, 0, 0, 0.5),
           (o.x + 4, o.y + 2, 0, 0, 0), (o.x + 1, o.y + 3, 0.1, 0.2, -0.3)]
    return [msp.add_lwpolyline(pts, format="xyseb", close=True, dxfattribs={"layer": "Lines", "const_width": 0})]


def b_polyline(doc, msp, o):
    p = msp.add_polyline2d([o + (0, 0), o + (2, 1), o + (4, 0), o + (6, 1)], dxfattribs={"layer": "Lines"})
    p.vertices[1].dxf.bulge = 0.4
    return [p]


def b_polyline3d(doc, msp, o):
    return [msp.add_polyline3d([o + (0, 0, 0), o + (1, 2, 1), o + (3, 2, 2), o + (4, 0, 0.5)],
                               dxfattribs={"layer": "3D"})]


def b_polyface(doc, msp, o):
    pf = msp.add_polyface(dxfattribs={"layer": "3D"})
    pf.append_face([o + (0, 0, 0), o + (1, 0, 0), o + (1, 1, 0), o + (0, 1, 0)])
    pf.append_face([o + (1, 0, 0), o + (1, 1, 0), o + (1, 1, 1)])
    return [pf]


def b_polymesh(doc, msp, o):
    pm = msp.add_polymesh(size=(3, 3), dxfattribs={"layer": "3D"})
    for m in range(3):
        for n in range(3):
            pm.set_mesh_vertex((m, n), o + (m, n, 0.1 * m * n))
    return [pm]


def b_spline(doc, msp, o):
    s = msp.add_spline(fit_points=[o + (0, 0), o + (1, 2), o + (3, 1), o + (5, 3)], dxfattribs={"layer": "Curves"})
    s2 = msp.add_open_spline([o + (0, 4), o + (2, 6), o + (4, 4), o + (6, 6)], degree=3,
                             dxfattribs={"layer": "Curves"})
    return [s, s2]


def b_ellipse(doc, msp, o):
    return [msp.add_ellipse(o + (2, 1), major_axis=(2, 0.5), ratio=0.4, start_param=0.3, end_param=5.5,
                            dxfattribs={"layer": "Curves"})]


def b_hatch(doc, msp, o):
    h = msp.add_hatch(color=3, dxfattribs={"layer": "Fills"})
    h.paths.add_polyline_path([o + (0, 0), o + (3, 0), o + (3, 2), o + (0, 2)], is_closed=True)
    h2 = msp.add_hatch(dxfattribs={"layer": "Fills"})
    h2.set_pattern_fill("ANSI31", scale=0.05, angle=15)
    edge = h2.paths.add_edge_path()
    edge.add_line(o + (4, 0), o + (7, 0))
    edge.add_arc(o + (7, 1), radius=1, start_angle=-90, end_angle=90)
    edge.add_line(o + (7, 2), o + (4, 2))
    edge.add_line(o + (4, 2), o + (4, 0))
    h2.set_seed_points([(o.x + 5, o.y + 1)])
    return [h, h2]


def b_xline(doc, msp, o):
    return [msp.add_xline(o + (0, 0), (1, 1, 0), dxfattribs={"layer": "Axes"})]


def b_ray(doc, msp, o):
    return [msp.add_ray(o + (0, 0), (1, -0.5, 0), dxfattribs={"layer": "Axes"})]


def b_leader(doc, msp, o):
    return [msp.add_leader([o + (3, 2), o + (1, 1), o + (0, 0)], dimstyle="EZDXF", dxfattribs={"layer": "Dims"})]


def b_dim_linear(doc, msp, o):
    d = msp.add_linear_dim(base=o + (0, -1.5), p1=o + (0, 0), p2=o + (6, 0), dimstyle="EZDXF",
                           override={"dimtxt": 0.25}, dxfattribs={"layer": "Dims"})
    d.render()
    return [d.dimension]


def b_dim_aligned(doc, msp, o):
    d = msp.add_aligned_dim(p1=o + (0, 0), p2=o + (4, 3), distance=1.0, dimstyle="EZDXF",
                            dxfattribs={"layer": "Dims"})
    d.render()
    return [d.dimension]


def b_dim_radius(doc, msp, o):
    msp.add_circle(o + (1, 1), 1.0, dxfattribs={"layer": "Curves"})
    d = msp.add_radius_dim(center=o + (1, 1), radius=1.0, angle=45, dimstyle="EZ_RADIUS",
                           dxfattribs={"layer": "Dims"})
    d.render()
    return [d.dimension]


def b_dim_angular(doc, msp, o):
    d = msp.add_angular_dim_3p(base=o + (2, 2), center=o + (0, 0), p1=o + (3, 0), p2=o + (2, 3),
                               dimstyle="EZ_CURVED", dxfattribs={"layer": "Dims"})
    d.render()
    return [d.dimension]


def b_block_insert(doc, msp, o):
    name = "USER_MARK"
    if name not in doc.blocks:
        blk = doc.blocks.new(name, base_point=(0, 0))
        blk.add_circle((0, 0), 0.3)
        blk.add_line((-0.4, 0), (0.4, 0), dxfattribs={"color": 1})
        blk.add_line((0, -0.4), (0, 0.4), dxfattribs={"color": 256})
        blk.add_attdef("MARK", (0.35, 0.35), dxfattribs={"height": 0.2, "prompt": "Mark name"})
        blk.add_attdef("NOTE", (0.35, -0.35), text="-", dxfattribs={"height": 0.15, "flags": 1})
    ins = msp.add_blockref(name, o + (1, 1), dxfattribs={"layer": "Blocks", "xscale": 1.5, "yscale": 1.5,
                                                         "rotation": 30})
    ins.add_auto_attribs({"MARK": "A-17", "NOTE": "hidden note"})
    plain = msp.add_blockref(name, o + (4, 1), dxfattribs={"layer": "Blocks"})
    return [ins, plain]


def b_image(doc, msp, o):
    image_def = doc.add_image_def(filename="site_photo.png", size_in_pixel=(640, 480), name="site_photo")
    return [msp.add_image(image_def, insert=o + (0, 0), size_in_units=(6.4, 4.8), rotation=0,
                          dxfattribs={"layer": "Fills"})]


def b_wipeout(doc, msp, o):
    return [msp.add_wipeout([o + (0, 0), o + (3, 0), o + (3, 2), o + (0, 2)], dxfattribs={"layer": "Fills"})]


def b_mesh(doc, msp, o):
    mesh = msp.add_mesh(dxfattribs={"layer": "3D"})
    with mesh.edit_data() as data:
        data.vertices = [o + (0, 0, 0), o + (2, 0, 0), o + (2, 2, 0), o + (0, 2, 0), o + (1, 1, 1.5)]
        data.faces = [(0, 1, 4), (1, 2, 4), (2, 3, 4), (3, 0, 4)]
    return [mesh]


def b_mline(doc, msp, o):
    return [msp.add_mline([o + (0, 0), o + (4, 0), o + (4, 3)], dxfattribs={"layer": "Lines", "scale_factor": 0.5})]


# name of the kind (file entity_<name>.dxf), builder
ENTITY_KINDS = [
    ("LINE", b_line),
    ("CIRCLE", b_circle),
    ("ARC", b_arc),
    ("POINT", b_point),
    ("SOLID", b_solid),
    ("TRACE", b_trace),
    ("3DFACE", b_3dface),
    ("TEXT", b_text),
    ("MTEXT", b_mtext),
    ("LWPOLYLINE", b_lwpolyline),
    ("POLYLINE2D", b_polyline),
    ("POLYLINE3D", b_polyline3d),
    ("POLYFACE", b_polyface),
    ("POLYMESH", b_polymesh),
    ("SPLINE", b_spline),
    ("ELLIPSE", b_ellipse),
    ("HATCH", b_hatch),
    ("XLINE", b_xline),
    ("RAY", b_ray),
    ("LEADER", b_leader),
    ("DIMENSION_LINEAR", b_dim_linear),
    ("DIMENSION_ALIGNED", b_dim_aligned),
    ("DIMENSION_RADIUS", b_dim_radius),
    ("DIMENSION_ANGULAR", b_dim_angular),
    ("INSERT", b_block_insert),
    ("IMAGE", b_image),
    ("WIPEOUT", b_wipeout),
    ("MESH", b_mesh),
    ("MLINE", b_mline),
]


def user_drawing(release):
    doc = ezdxf.new(release, setup=True)
    doc.header["$INSUNITS"] = 6
    doc.header["$MEASUREMENT"] = 1
    doc.header["$LUNITS"] = 2
    doc.header["$LUPREC"] = 3
    doc.header["$TEXTSIZE"] = 0.25
    doc.header["$LTSCALE"] = 0.5
    doc.header["$USERI1"] = 42
    doc.header["$USERR1"] = 2.5
    doc.header["$ORTHOMODE"] = 1
    setup_tables(doc)
    doc.appids.new("USERAPP")
    msp = doc.modelspace()
    msp.dxf.limmin = (-100, -100)
    msp.dxf.limmax = (100, 100)
    doc.header["$LIMMIN"] = (-100, -100)
    doc.header["$LIMMAX"] = (100, 100)

    portal(msp)
    # one kind per cell of a 12 m grid, 15 cells a row, from (-90, -70) on
    made = {}
    for index, (name, build) in enumerate(ENTITY_KINDS):
        o = Vec3(-90 + 12 * (index % 15), -90 + 12 * (index // 15) + 20, 0)
        made[name] = build(doc, msp, o)

    # the user's own things on the layers the program draws on too
    msp.add_text("user moment note", dxfattribs={"layer": "MOMENT", "height": 0.2, "insert": (0, 6)})
    msp.add_circle((8, 8), 0.5, dxfattribs={"layer": "ConcreteP"})

    # overrides: colour, true colour, linetype, linetype scale, lineweight, transparency
    msp.add_line((20, 0), (25, 0), dxfattribs={"layer": "Lines", "color": 1})
    msp.add_line((20, 1), (25, 1), dxfattribs={"layer": "Lines", "color": 0})
    # a true colour (420) and a transparency (440) are written from R2004 on
    c = msp.add_circle((22, 5), 1.0, dxfattribs={"layer": "Curves", "color": 2})
    c.rgb = (255, 128, 0)
    msp.add_line((20, 2), (25, 2), dxfattribs={"layer": "Lines", "linetype": "DASHED", "ltscale": 0.25})
    msp.add_line((20, 3), (25, 3), dxfattribs={"layer": "Lines", "linetype": "USER_LONG_GAP", "lineweight": 50})
    t = msp.add_line((20, 4), (25, 4), dxfattribs={"layer": "Hidden", "linetype": "BYBLOCK", "color": 256})
    t.transparency = 0.5
    x = msp.add_line((20, 8), (26, 9), dxfattribs={"layer": "Lines", "color": 4})
    x.set_xdata("USERAPP", [(1000, "user's own data"), (1040, 3.5), (1070, 7), (1010, (1, 2, 3))])
    made["LINE"][0].set_xdata("USERAPP", [(1000, "first line"), (1071, 123456)])

    # objects: a dictionary with an xrecord, and a group
    udict = doc.rootdict.add_new_dict("USERAPP_DATA")
    xrec = udict.add_xrecord("SETTINGS")
    xrec.reset([(1, "project Ostrava"), (40, 1.25), (70, 3), (10, (1.0, 2.0, 0.0))])
    group = doc.groups.new("USER_GROUP", description="grouped curves")
    group.extend(made["CIRCLE"] + made["ARC"])

    # paper space
    ps = doc.layout("Layout1")
    ps.add_text("Sheet title", dxfattribs={"layer": "Paper", "height": 5, "insert": (5, 5)})
    ps.add_line((2, 2), (95, 2), dxfattribs={"layer": "Paper", "color": 3})
    ps.add_viewport(center=(50, 45), size=(80, 60), view_center_point=(3, 2), view_height=20)
    return doc


def user_r12():
    doc = ezdxf.new("R12", setup=True)
    doc.header["$INSUNITS"] = 6
    doc.header["$LIMMIN"] = (-50, -50)
    doc.header["$LIMMAX"] = (50, 50)
    setup_tables(doc, USER_LAYERS[:8])
    msp = doc.modelspace()
    portal(msp)
    blk = doc.blocks.new("R12MARK", base_point=(0, 0))
    blk.add_circle((0, 0), 0.25)
    blk.add_attdef("ID", (0.3, 0.3), dxfattribs={"height": 0.2})
    ins = msp.add_blockref("R12MARK", (10, 2), dxfattribs={"layer": "Lines", "rotation": 45})
    ins.add_auto_attribs({"ID": "K1"})
    msp.add_blockref("R12MARK", (12, 2), dxfattribs={"layer": "Lines", "xscale": 2, "yscale": 2})
    msp.add_polyline2d([(10, 5), (12, 6), (14, 5), (16, 6)], dxfattribs={"layer": "Lines", "color": 6})
    msp.add_polyline3d([(10, 8, 0), (12, 8, 1), (14, 9, 2)], dxfattribs={"layer": "Curves"})
    msp.add_text("R12 text", dxfattribs={"layer": "Texts", "height": 0.3, "insert": (10, 10), "style": "OpenSans"})
    msp.add_text("user moment note", dxfattribs={"layer": "MOMENT", "height": 0.2, "insert": (0, 6)})
    msp.add_circle((15, 15), 1.5, dxfattribs={"layer": "Curves", "color": 1})
    msp.add_arc((15, 15), 2.0, 10, 170, dxfattribs={"layer": "Curves", "linetype": "DASHED"})
    msp.add_line((20, 0), (25, 0), dxfattribs={"layer": "Lines", "color": 2, "linetype": "CENTER"})
    msp.add_circle((8, 8), 0.5, dxfattribs={"layer": "ConcreteP"})
    return doc


def entity_drawing(build):
    doc = ezdxf.new("R2000", setup=True)
    doc.header["$INSUNITS"] = 6
    setup_tables(doc)
    build(doc, doc.modelspace(), Vec3(0, 0, 0))
    return doc


def save(doc, file):
    # ezdxf adds the CLASSES of the entity types in use in the order of a set: add them
    # now and sort them, so the section comes out the same on every run.
    if doc.dxfversion > "AC1009":
        doc.classes.add_required_classes(doc.dxfversion)
        doc.classes.classes = OrderedDict(sorted(doc.classes.classes.items()))
    doc.saveas(file)


def main(argv):
    if len(argv) != 2:
        print("usage: dxf_samples.py OUTDIR", file=sys.stderr)
        return 2
    out = Path(argv[1])
    out.mkdir(parents=True, exist_ok=True)
    written = []
    save(user_drawing("R2000"), out / "user_r2000.dxf")
    written.append("user_r2000.dxf")
    save(user_drawing("R2004"), out / "user_r2004.dxf")
    written.append("user_r2004.dxf")
    doc = user_r12()
    save(doc, out / "user_r12.dxf")
    written.append("user_r12.dxf")
    doc = user_r12()
    doc.header["$HANDLING"] = 0
    save(doc, out / "user_r12_nohandles.dxf")
    written.append("user_r12_nohandles.dxf")
    for name, build in ENTITY_KINDS:
        file = "entity_%s.dxf" % name
        save(entity_drawing(build), out / file)
        written.append(file)
    for file in written:
        print("wrote %s" % (out / file))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
