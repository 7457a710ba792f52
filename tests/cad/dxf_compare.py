#!/usr/bin/python3
"""A second reader's verdict on a drawing the program drew into: does DRAWN still hold
everything of ORIGINAL, and is what it added in the expected places?

    dxf_compare.py [--ignore-header VAR]... [--allow-untagged] ORIGINAL DRAWN
    dxf_compare.py --only-audit DRAWN

One line per finding:
    fail <what> ...        something of ORIGINAL is missing or changed, or DRAWN is broken
    info <what> ...        for the reader, never a failure
    new <layer> <dxftype> <count>      model-space entities DRAWN added, by layer and type
    new-kind <kind> <count>            the same by the kind named in their OSTRAVELIN XDATA
    new-total <n>
    layer-new <name> <color> <lineweight>
    block-new <name> <entities>
    entity <layer> <dxftype>           (--only-audit) each model-space entity
and last "verdict ok" or "verdict failed <n>" (n = number of fail lines).
Exit code 0 for ok, 1 for failed, 2 for wrong use.

What is checked (each a "fail" line when it does not hold):
  - ezdxf reads DRAWN and its audit finds no error (its fixes are info lines);
  - the same release; no handle twice, $HANDSEED above every handle of DRAWN, the handles
    of what DRAWN added not below the $HANDSEED of ORIGINAL;
  - every header variable of ORIGINAL unchanged, as written in the file ($HANDSEED aside):
    ezdxf itself sets $TDCREATE and new GUIDs on loading, so the header is read as text;
  - every table entry (LAYER, LTYPE, STYLE, DIMSTYLE, APPID, UCS, VIEW, VPORT, BLOCK_RECORD)
    still written in the file, unchanged and in its order, the new ones after them, none twice;
  - every layout, every block and every entity of the model space, the paper-space layouts
    and the blocks in the same place and unchanged, in their order; nothing added to the
    user's blocks and paper space; what is added to the model space after all of the user's
    entities, on a layer of the LAYER table, with XDATA of OSTRAVELIN naming its kind;
  - every object of ORIGINAL by handle with the same type and content; dictionaries may
    get new entries.

Entities are matched by handle; in a drawing written without handles (R12 without
$HANDSEED) by their place in their layout or block.  Floats are equal within a relative
1e-9.  Entities are compared twice: attribute by attribute through dxfattribs() for a
readable finding, then as the DXF tags ezdxf writes for them (with their VERTEX, ATTRIB
and SEQEND, XDATA, extension dictionaries, hatch paths, spline points, ...) for anything
dxfattribs() does not hold.  Pointers (owner, reactors, ...) are compared by what they
point to.
"""

import difflib
import logging
import math
import sys
from collections import Counter, OrderedDict

import ezdxf
from ezdxf.lldxf.tagwriter import TagCollector

KINDS = ("Moment", "Details", "Foundations")
APP = "OSTRAVELIN"
REL_TOL = 1e-9
ABS_TOL = 1e-12  # for values that are zero in one file and rounding noise in the other


class Report:
    def __init__(self):
        self.fails = 0

    def fail(self, text):
        self.fails += 1
        print("fail " + one_line(text))

    def info(self, text):
        print("info " + one_line(text))

    def line(self, text):
        print(one_line(text))

    def verdict(self):
        if self.fails == 0:
            print("verdict ok")
            return 0
        print("verdict failed %d" % self.fails)
        return 1


def one_line(text):
    return str(text).replace("\r", "\\r").replace("\n", "\\n")


def show(value, limit=120):
    s = repr(tuple(value)) if hasattr(value, "isclose") else repr(value)
    return s if len(s) <= limit else s[:limit] + "..."


# --------------------------------------------------------------------------------------
# The file as text: handles, $HANDSEED and the header variables as written


class RawFile:
    """What the file itself says, before ezdxf fills in anything on loading: ezdxf sets
    $TDCREATE to the time of loading, replaces a zero $FINGERPRINTGUID/$VERSIONGUID with
    new random ones, and adds the table entries, blocks and objects it requires."""

    def __init__(self, path):
        self.binary = False
        self.handles = OrderedDict()  # handle (upper) -> dxftype, in file order
        self.duplicates = []  # (handle, first dxftype, second dxftype)
        self.handseed = None
        self.header = OrderedDict()  # variable -> [(code, value text)]
        self.table_entries = Counter()  # (entry type, NAME) -> how often
        self.blocks = Counter()  # NAME -> how often
        with open(path, "rb") as f:
            data = f.read()
        if data.startswith(b"AutoCAD Binary DXF"):
            self.binary = True
            return
        lines = data.decode("latin-1").splitlines()
        section = None
        expect_section_name = False
        entity = None
        have_handle = False
        have_name = False
        var = None
        for i in range(0, len(lines) - 1, 2):
            try:
                code = int(lines[i].strip())
            except ValueError:
                break  # ezdxf's reading will tell what is wrong
            value = lines[i + 1].strip()
            if code == 0:
                entity = value
                have_handle = False
                have_name = False
                if value == "SECTION":
                    expect_section_name = True
                elif value == "ENDSEC":
                    section = None
                continue
            if expect_section_name and code == 2:
                section = value
                expect_section_name = False
                continue
            if section == "HEADER":
                if code == 9:
                    var = value
                    self.header.setdefault(var, [])
                elif var is not None:
                    self.header[var].append((code, value))
                    if var == "$HANDSEED" and code == 5:
                        self.handseed = value.upper()
                continue
            if code == 2 and not have_name:
                have_name = True
                if section == "TABLES" and entity not in ("TABLE", "ENDTAB"):
                    self.table_entries[(entity, value.upper())] += 1
                elif section == "BLOCKS" and entity == "BLOCK":
                    self.blocks[value.upper()] += 1
            handle_code = 105 if entity == "DIMSTYLE" else 5
            if code == handle_code and not have_handle:
                have_handle = True
                h = value.upper()
                if h in self.handles:
                    self.duplicates.append((h, self.handles[h], entity))
                else:
                    self.handles[h] = entity

    @property
    def has_handles(self):
        return bool(self.handles)


def hex_value(h):
    try:
        return int(h, 16)
    except (TypeError, ValueError):
        return None


def check_handles(raw, report, name):
    """No handle twice, every handle valid and below $HANDSEED."""
    if raw.binary:
        report.info("%s is a binary DXF: its handles are not checked" % name)
        return
    for h, first, second in raw.duplicates:
        report.fail("handle-duplicate %s %s %s in %s" % (h, first, second, name))
    bad = [h for h in raw.handles if hex_value(h) is None or hex_value(h) == 0]
    for h in bad:
        report.fail("handle-invalid %s %s in %s" % (h, raw.handles[h], name))
    if not raw.handles:
        if raw.handseed is not None and hex_value(raw.handseed) is None:
            report.fail("handseed-invalid %s in %s" % (raw.handseed, name))
        return
    highest = max((hex_value(h) for h in raw.handles if hex_value(h) is not None), default=0)
    seed = hex_value(raw.handseed)
    if raw.handseed is None:
        report.fail("handseed-missing in %s, which has handles up to %X" % (name, highest))
    elif seed is None:
        report.fail("handseed-invalid %s in %s" % (raw.handseed, name))
    elif seed <= highest:
        report.fail("handseed-low $HANDSEED %s is not above the handle %X in %s" % (raw.handseed, highest, name))


# --------------------------------------------------------------------------------------
# Values


def same(a, b):
    if a is b:
        return True
    if isinstance(a, bool) or isinstance(b, bool):
        return a == b
    if isinstance(a, (int, float)) and isinstance(b, (int, float)):
        if isinstance(a, int) and isinstance(b, int):
            return a == b
        if math.isnan(a) or math.isnan(b):
            return math.isnan(a) and math.isnan(b)
        return math.isclose(a, b, rel_tol=REL_TOL, abs_tol=ABS_TOL)
    if isinstance(a, (str, bytes)) or isinstance(b, (str, bytes)):
        return type(a) == type(b) and a == b
    try:
        la, lb = list(a), list(b)
    except TypeError:
        return a == b
    return len(la) == len(lb) and all(same(x, y) for x, y in zip(la, lb))


# --------------------------------------------------------------------------------------
# The two drawings


class Drawing:
    def __init__(self, path, name):
        self.path = path
        self.name = name
        self.raw = RawFile(path)
        self.doc = ezdxf.readfile(path)
        self.handles = self.raw.has_handles
        # containers: key (upper block name) -> list of entities in file order
        self.containers = OrderedDict()
        self.container_label = {}
        self.layout_of_block = {}
        for layout_name in self.doc.layouts.names():
            layout = self.doc.layouts.get(layout_name)
            self.layout_of_block[layout.block_record_name.upper()] = layout_name
        for block in self.doc.blocks:
            key = block.name.upper()
            if key == "*MODEL_SPACE":
                entities = list(self.doc.modelspace())
            elif key in self.layout_of_block:
                entities = list(self.doc.layouts.get(self.layout_of_block[key]))
            else:
                entities = list(block)
            self.containers[key] = entities
            if key in self.layout_of_block:
                self.container_label[key] = "layout %s" % self.layout_of_block[key]
            else:
                self.container_label[key] = "block %s" % block.name
        self.where = {}  # handle -> (container key, index)
        for key, entities in self.containers.items():
            for index, e in enumerate(entities):
                self.where[e.dxf.handle] = (key, index)

    def real(self, handle):
        """True when the handle is the file's own, not one ezdxf gave on loading."""
        return handle is not None and handle.upper() in self.raw.handles

    def describe_ref(self, handle):
        """A pointer (owner, reactor, layout, ...) as something comparable across the two
        files: named things by name, the file's own handles as they are, and what ezdxf
        made on loading (R12 block records, layouts) by its type only."""
        if handle is None:
            return None
        if not isinstance(handle, str):
            return handle
        e = self.doc.entitydb.get(handle)
        if e is None:
            # ezdxf gives the tables of R12 files handles of nothing it keeps
            return "dangling:" + handle.upper() if self.real(handle) else "(ezdxf)"
        t = e.dxftype()
        if t in NAMED_BY_NAME and e.dxf.hasattr("name"):
            return "%s:%s" % (t, e.dxf.name.upper())
        if self.real(handle):
            return "%s:%s" % (t, handle.upper())
        return "%s:(ezdxf)" % t

    def tags(self, entity, write_handles):
        collector = TagCollector(dxfversion=self.doc.dxfversion, write_handles=write_handles)
        entity.export_dxf(collector)
        return collector.tags


NAMED_BY_NAME = {"TABLE", "BLOCK_RECORD", "LAYOUT", "LAYER", "LTYPE", "STYLE", "DIMSTYLE", "APPID",
                 "UCS", "VIEW", "VPORT"}


def is_pointer_code(code):
    return code is not None and (320 <= code <= 369 or 390 <= code <= 399 or 480 <= code <= 481)


def attrib_code(entity, key):
    definition = entity.DXFATTRIBS.get(key)
    return definition.code if definition is not None else None


def compare_attribs(o_doc, d_doc, oe, de, what, report, ignore_handle):
    """dxfattribs() of two entities; returns the number of differences reported."""
    oa = oe.dxfattribs()
    da = de.dxfattribs()
    found = 0
    for key in sorted(set(oa) | set(da)):
        if key == "handle" and ignore_handle:
            continue
        if is_pointer_code(attrib_code(oe, key)):
            oo = o_doc.describe_ref(oa.get(key))
            do = d_doc.describe_ref(da.get(key))
            if oo != do:
                report.fail("changed %s %s %s -> %s" % (what, key, oo, do))
                found += 1
            continue
        if key not in da:
            report.fail("changed %s %s %s -> (none)" % (what, key, show(oa[key])))
            found += 1
        elif key not in oa:
            report.fail("changed %s %s (none) -> %s" % (what, key, show(da[key])))
            found += 1
        elif not same(oa[key], da[key]):
            report.fail("changed %s %s %s -> %s" % (what, key, show(oa[key]), show(da[key])))
            found += 1
    return found


def compare_xdata(oe, de, what, report):
    ox = oe.xdata.data if oe.xdata else {}
    dx = de.xdata.data if de.xdata else {}
    found = 0
    for app in list(ox) + [a for a in dx if a not in ox]:
        if app not in dx:
            report.fail("xdata %s %s removed" % (what, app))
            found += 1
        elif app not in ox:
            report.fail("xdata %s %s added" % (what, app))
            found += 1
        elif not same([(t.code, t.value) for t in ox[app]], [(t.code, t.value) for t in dx[app]]):
            report.fail("xdata %s %s %s -> %s" % (what, app, show([tuple(t) for t in ox[app]]),
                                                  show([tuple(t) for t in dx[app]])))
            found += 1
    return found


def compare_tags(o, d, oe, de, what, report, write_handles):
    """The DXF tags of the entity and its sub-entities; reports the first difference."""
    try:
        ot = o.tags(oe, write_handles)
    except Exception as e:  # ezdxf cannot write some things it reads
        report.info("cannot compare the tags of %s: ezdxf: %s" % (what, e))
        return 0
    try:
        dt = d.tags(de, write_handles)
    except Exception as e:
        report.fail("changed %s: ezdxf cannot write the drawn entity: %s" % (what, e))
        return 1
    context = "?"
    counter = Counter()
    for i in range(max(len(ot), len(dt))):
        a = ot[i] if i < len(ot) else None
        b = dt[i] if i < len(dt) else None
        if a is not None and a.code == 0:
            context = a.value
            counter[context] += 1
        if a is None or b is None:
            report.fail("changed %s data: %d tags -> %d tags" % (what, len(ot), len(dt)))
            return 1
        if a.code != b.code:
            report.fail("changed %s data in %s #%d: tag %d %s -> %d %s" % (
                what, context, counter[context], a.code, show(a.value), b.code, show(b.value)))
            return 1
        if is_pointer_code(a.code):
            if o.describe_ref(a.value) != d.describe_ref(b.value):
                report.fail("changed %s data in %s #%d: reference %s -> %s" % (
                    what, context, counter[context], o.describe_ref(a.value), d.describe_ref(b.value)))
                return 1
            continue
        if a.code == 5 and not o.real(a.value):
            continue  # a sub-entity ezdxf made on loading (a SEQEND of R12)
        if not same(a.value, b.value):
            report.fail("changed %s data in %s #%d: tag %d %s -> %s" % (
                what, context, counter[context], a.code, show(a.value), show(b.value)))
            return 1
    return 0


def compare_entity(o, d, oe, de, what, report, ignore_handle=False):
    if oe.dxftype() != de.dxftype():
        report.fail("changed %s dxftype -> %s" % (what, de.dxftype()))
        return
    found = compare_attribs(o, d, oe, de, what, report, ignore_handle)
    found += compare_xdata(oe, de, what, report)
    if not found:
        compare_tags(o, d, oe, de, what, report, write_handles=by_handle(o, d))


def by_handle(o, d):
    return o.handles and d.handles


def entity_name(e, drawing=None, index=None):
    """The handle and type; for an entity the file wrote without a handle its place."""
    if drawing is None or drawing.real(e.dxf.handle):
        return "%s %s" % (e.dxf.handle, e.dxftype())
    return "#%s %s" % ("?" if index is None else index, e.dxftype())


# --------------------------------------------------------------------------------------
# Entities of the layouts and blocks


def pair_by_handle(o, d, key, label, o_entities, report):
    """[(original index, drawn index)] of the entities found in the same container."""
    pairs = []
    for index, oe in enumerate(o_entities):
        what = "%s in %s" % (entity_name(oe), label)
        de = d.doc.entitydb.get(oe.dxf.handle)
        if de is None or not de.is_alive:
            report.fail("missing %s layer %s" % (what, oe.dxf.layer))
            continue
        place = d.where.get(de.dxf.handle)
        if place is None or place[0] != key:
            report.fail("moved %s to %s" % (what, d.container_label.get(place[0]) if place else "nowhere"))
            continue
        pairs.append((index, place[1]))
    return pairs


def signature(drawing, e):
    """The entity's DXF tags without handles, floats to 9 digits."""
    parts = [e.dxftype(), e.dxf.layer.upper()]
    try:
        tags = drawing.tags(e, write_handles=False)
    except Exception:  # ezdxf cannot write some things it reads: type and layer must do
        return tuple(parts)
    for tag in tags:
        value = tag.value
        if isinstance(value, float):
            value = "%.9g" % value
        elif not isinstance(value, (str, int)):
            try:
                value = tuple("%.9g" % v if isinstance(v, float) else v for v in value)
            except TypeError:
                pass
        parts.append((tag.code, value))
    return tuple(parts)


def pair_by_place(o, d, o_entities, d_entities, label, report):
    """For files without handles: the entities in the same order, matched by their DXF tags,
    so that one entity left out is reported as missing and not as a change of all that
    follow; entities in the place of others are paired with them and compared."""
    matcher = difflib.SequenceMatcher(None, [signature(o, e) for e in o_entities],
                                      [signature(d, e) for e in d_entities], autojunk=False)
    pairs = []
    for op, i1, i2, j1, j2 in matcher.get_opcodes():
        if op == "equal" or op == "replace":
            n = min(i2 - i1, j2 - j1)
            pairs.extend((i1 + k, j1 + k) for k in range(n))
            i1 += n
        for i in range(i1, i2):
            oe = o_entities[i]
            report.fail("missing #%d %s in %s layer %s" % (i, oe.dxftype(), label, oe.dxf.layer))
    return pairs


def compare_containers(o, d, report):
    """Returns the new model-space entities [(index, entity)] and the names of new blocks."""
    new_msp = []
    for key, o_entities in o.containers.items():
        label = o.container_label[key]
        if key not in d.containers:
            report.fail("missing %s (%d entities)" % (label, len(o_entities)))
            continue
        d_entities = d.containers[key]
        if not o.raw.binary and not d.raw.binary:
            if o.raw.blocks.get(key, 0) and not d.raw.blocks.get(key, 0):
                report.fail("missing %s: no BLOCK of it in the drawn file (ezdxf made it on loading)" % label)
            if d.raw.blocks.get(key, 0) > 1:
                report.fail("block-duplicate %s is defined %d times in the drawn file" % (label, d.raw.blocks[key]))
        if d.container_label[key] != label:
            report.fail("changed %s -> %s" % (label, d.container_label[key]))
        # the BLOCK entity of the block
        ob, db = o.doc.blocks.get(key), d.doc.blocks.get(key)
        if ob is not None and db is not None:
            compare_entity(o, d, ob.block, db.block, "BLOCK %s" % ob.name, report,
                           ignore_handle=not (by_handle(o, d) and o.real(ob.block.dxf.handle)))
        if by_handle(o, d):
            pairs = pair_by_handle(o, d, key, label, o_entities, report)
        else:
            pairs = pair_by_place(o, d, o_entities, d_entities, label, report)
        for i, j in pairs:
            oe, de = o_entities[i], d_entities[j]
            if by_handle(o, d):
                what = "%s in %s" % (entity_name(oe), label)
            else:
                what = "#%d %s in %s" % (i, oe.dxftype(), label)
            compare_entity(o, d, oe, de, what, report, ignore_handle=not by_handle(o, d))
        order = [j for i, j in pairs]
        if order != sorted(order):
            report.fail("order the entities of %s are not in their original order" % label)
        matched = set(order)
        extra = [(j, e) for j, e in enumerate(d_entities) if j not in matched]
        if key == "*MODEL_SPACE":
            last = max(order, default=-1)
            for j, e in extra:
                if j < last:
                    report.fail("order new %s is before the user's entity #%d of the model space"
                                % (entity_name(e, d, j), last))
            new_msp = extra
        else:
            for j, e in extra:
                report.fail("added %s layer %s to %s" % (entity_name(e, d, j), e.dxf.layer, label))
    new_blocks = [k for k in d.containers if k not in o.containers]
    return new_msp, new_blocks


def summarise_new(o, d, new_msp, new_blocks, report, allow_untagged):
    layers = Counter()
    kinds = Counter()
    appids = {a.dxf.name.upper() for a in d.doc.appids}
    layer_names = {l.dxf.name.upper() for l in d.doc.layers}
    for index, e in new_msp:
        layers[(e.dxf.layer, e.dxftype())] += 1
        if d.handles and not d.real(e.dxf.handle):
            report.fail("new-handle-missing %s %s: written without a handle" % (e.dxftype(), e.dxf.layer))
        if e.dxf.layer.upper() not in layer_names:
            report.fail("layer-undefined %s on new %s" % (e.dxf.layer, entity_name(e, d, index)))
        xdata = e.xdata.data if e.xdata else {}
        for app in xdata:
            if app.upper() not in appids:
                report.fail("xdata-appid %s of new %s is not in the APPID table" % (app, entity_name(e, d, index)))
        kind = None
        if APP in xdata:
            strings = [t.value for t in xdata[APP] if t.code == 1000]
            kind = strings[0] if strings else None
        if kind in KINDS:
            kinds[kind] += 1
        elif not allow_untagged:
            report.fail("new-untagged %s layer %s: XDATA %s 1000 is %s" % (
                entity_name(e, d, index), e.dxf.layer, APP, show(kind)))
    for (layer, dxftype), count in sorted(layers.items()):
        report.line("new %s %s %d" % (layer, dxftype, count))
    for kind, count in sorted(kinds.items()):
        report.line("new-kind %s %d" % (kind, count))
    report.line("new-total %d" % len(new_msp))
    for key in new_blocks:
        block = d.doc.blocks.get(key)
        report.line("block-new %s %d" % (block.name if block else key, len(d.containers[key])))
    # handles DRAWN gave to what it added
    if o.handles and o.raw.handseed and not d.raw.binary:
        seed = hex_value(o.raw.handseed)
        if seed is not None:
            for h, dxftype in d.raw.handles.items():
                if h not in o.raw.handles and hex_value(h) is not None and hex_value(h) < seed:
                    report.fail("new-handle %s %s is below the original $HANDSEED %s" % (h, dxftype, o.raw.handseed))


# --------------------------------------------------------------------------------------
# Tables, header, objects

TABLES = [
    ("LAYER", "layers"), ("LTYPE", "linetypes"), ("STYLE", "styles"), ("DIMSTYLE", "dimstyles"),
    ("APPID", "appids"), ("UCS", "ucs"), ("VIEW", "views"), ("VPORT", "viewports"),
    ("BLOCK_RECORD", "block_records"),
]


def table_entries(doc, attr):
    entries = OrderedDict()
    for e in getattr(doc, attr):
        entries.setdefault(e.dxf.name.upper(), []).append(e)
    return entries


def in_file(drawing, entry_type, key, n=0):
    """True when the file itself has the n-th table entry of that name (not ezdxf)."""
    return drawing.raw.binary or drawing.raw.table_entries.get((entry_type, key), 0) > n


def compare_tables(o, d, report):
    for table, attr in TABLES:
        oe_all = table_entries(o.doc, attr)
        de_all = table_entries(d.doc, attr)
        original = []  # keys of the entries of the original file, in its order
        for key, o_list in oe_all.items():
            d_list = de_all.get(key, [])
            for n, oe in enumerate(o_list):
                if not in_file(o, table, key, n):
                    continue  # ezdxf made it on loading
                original.append(key)
                what = "%s %s" % (table, oe.dxf.name) + ("" if n == 0 else " #%d" % n)
                if n >= len(d_list):
                    report.fail("table-missing %s" % what)
                    continue
                if not in_file(d, table, key, n):
                    report.fail("table-missing %s: not in the drawn file (ezdxf made it on loading)" % what)
                    continue
                de = d_list[n]
                if o.real(oe.dxf.handle):
                    what += " (%s)" % oe.dxf.handle
                compare_entity(o, d, oe, de, what, report,
                               ignore_handle=not (by_handle(o, d) and o.real(oe.dxf.handle)))
        drawn = []
        for key, d_list in de_all.items():
            drawn.extend(key for n in range(len(d_list)) if in_file(d, table, key, n))
        for (entry_type, key), count in d.raw.table_entries.items():
            if entry_type == table and count > max(o.raw.table_entries.get((entry_type, key), 0), 1):
                report.fail("table-duplicate %s %s is in the drawn file %d times" % (table, key, count))
        # the user's entries keep their order, the new ones come after them
        kept = [k for k in drawn if k in original]
        if kept != [k for k in original if k in drawn]:
            report.fail("table-order %s: the original entries are not in their original order" % table)
        first_new = next((i for i, k in enumerate(drawn) if k not in original), None)
        if first_new is not None and any(k in original for k in drawn[first_new:]):
            report.fail("table-order %s: new entry %s is before original entries" % (table, drawn[first_new]))
        for key, d_list in de_all.items():
            if key in original:
                continue
            for n, de in enumerate(d_list):
                if not in_file(d, table, key, n):
                    continue
                if table == "LAYER":
                    report.line("layer-new %s %d %d" % (de.dxf.name, de.dxf.color, de.dxf.lineweight))
                else:
                    report.info("table-new %s %s" % (table, de.dxf.name))


def is_float_code(code):
    return 10 <= code <= 59 or 110 <= code <= 149 or 210 <= code <= 239 or 1010 <= code <= 1059


def same_header_value(var, a, b):
    if len(a) != len(b):
        return False
    for (ca, va), (cb, vb) in zip(a, b):
        if ca != cb:
            return False
        if is_float_code(ca):
            try:
                fa, fb = float(va), float(vb)
            except ValueError:
                if va != vb:
                    return False
                continue
            if var.startswith("$TD"):  # julian dates: to a millisecond
                if abs(fa - fb) > 1e-8:
                    return False
            elif not math.isclose(fa, fb, rel_tol=REL_TOL, abs_tol=ABS_TOL):
                return False
        elif ca == 5 or is_pointer_code(ca):
            if va.upper() != vb.upper():
                return False
        elif is_int_code(ca):
            try:
                if int(va) != int(vb):
                    return False
            except ValueError:
                if va != vb:
                    return False
        elif va != vb:
            return False
    return True


def is_int_code(code):
    return 60 <= code <= 99 or 160 <= code <= 179 or 270 <= code <= 299 or 370 <= code <= 389 \
        or 400 <= code <= 409 or 420 <= code <= 429 or 440 <= code <= 459 or 1060 <= code <= 1071


def compare_header(o, d, report, ignore):
    if o.raw.binary or d.raw.binary:
        report.info("header a binary DXF: the header is compared as ezdxf loaded it")
        oh, dh = o.doc.header, d.doc.header
        for var in oh.varnames():
            if var == "$HANDSEED" or var in ignore:
                continue
            if var not in dh:
                report.fail("header-missing %s" % var)
            elif not same(oh[var], dh[var]):
                report.fail("header-changed %s %s -> %s" % (var, show(oh[var]), show(dh[var])))
        return
    oh, dh = o.raw.header, d.raw.header
    for var, value in oh.items():
        if var == "$HANDSEED" or var in ignore:
            continue
        if var not in dh:
            report.fail("header-missing %s" % var)
        elif not same_header_value(var, value, dh[var]):
            report.fail("header-changed %s %s -> %s" % (
                var, " ".join(v for c, v in value), " ".join(v for c, v in dh[var])))
    for var, value in dh.items():
        if var not in oh:
            report.info("header-new %s %s" % (var, " ".join(v for c, v in value)))


def compare_objects(o, d, report):
    if o.doc.dxfversion <= "AC1009":
        return
    for oe in o.doc.objects:
        h = oe.dxf.handle
        if not o.real(h):
            continue
        what = entity_name(oe)
        de = d.doc.entitydb.get(h)
        if de is None or not de.is_alive:
            report.fail("object-missing %s" % what)
            continue
        if de.dxftype() != oe.dxftype():
            report.fail("object-changed %s dxftype -> %s" % (what, de.dxftype()))
            continue
        if oe.dxftype() in ("DICTIONARY", "ACDBDICTIONARYWDFLT"):
            compare_attribs(o, d, oe, de, "object " + what, report, False)
            compare_xdata(oe, de, "object " + what, report)
            for name, value in oe.items():
                ov = value.dxf.handle if hasattr(value, "dxf") else value
                if name not in de:
                    report.fail("object-changed %s entry %s removed" % (what, name))
                    continue
                dv = de[name]
                dv = dv.dxf.handle if hasattr(dv, "dxf") else dv
                if ov != dv:
                    report.fail("object-changed %s entry %s %s -> %s" % (what, name, ov, dv))
        else:
            compare_entity(o, d, oe, de, "object " + what, report)


def compare_layouts(o, d, report):
    d_names = {n.upper(): n for n in d.doc.layouts.names()}
    for name in o.doc.layouts.names():
        if name.upper() not in d_names:
            report.fail("layout-missing %s" % name)
            continue
        ol = o.doc.layouts.get(name)
        dl = d.doc.layouts.get(d_names[name.upper()])
        if d_names[name.upper()] != name:
            report.fail("layout-changed %s name -> %s" % (name, d_names[name.upper()]))
        if ol.block_record_name.upper() != dl.block_record_name.upper():
            report.fail("layout-changed %s block %s -> %s" % (name, ol.block_record_name, dl.block_record_name))
    for name in d.doc.layouts.names():
        if name.upper() not in {n.upper() for n in o.doc.layouts.names()}:
            report.fail("layout-new %s" % name)


# --------------------------------------------------------------------------------------


class LogCatcher(logging.Handler):
    def __init__(self):
        super().__init__(level=logging.WARNING)
        self.records = []

    def emit(self, record):
        self.records.append("%s %s" % (record.levelname, record.getMessage()))


def read(path, name, report, catcher):
    start = len(catcher.records)
    try:
        drawing = Drawing(path, name)
    except IOError as e:
        report.fail("read %s: cannot read the file: %s" % (name, e))
        return None
    except ezdxf.DXFError as e:
        report.fail("read %s: ezdxf: %s: %s" % (name, type(e).__name__, e))
        return None
    except Exception as e:  # a reader crash is a finding too
        report.fail("read %s: %s: %s" % (name, type(e).__name__, e))
        return None
    for message in catcher.records[start:]:
        report.info("ezdxf-log %s: %s" % (name, message))
    return drawing


def audit(drawing, report):
    auditor = drawing.doc.audit()
    for error in auditor.errors:
        report.fail("audit-error %s %s: %s" % (int(error.code), error.code.name if hasattr(error.code, "name") else "",
                                               error.message))
    for fix in auditor.fixes:
        report.info("audit-fix %s %s: %s" % (int(fix.code), fix.code.name if hasattr(fix.code, "name") else "",
                                             fix.message))
    report.info("audit errors=%d fixes=%d" % (len(auditor.errors), len(auditor.fixes)))


def only_audit(path):
    report = Report()
    catcher = LogCatcher()
    logging.getLogger("ezdxf").addHandler(catcher)
    d = read(path, "drawn", report, catcher)
    if d is None:
        return report.verdict()
    report.info("version %s %s" % (d.doc.dxfversion, d.doc.acad_release))
    check_handles(d.raw, report, "drawn")
    audit(d, report)
    for e in d.doc.modelspace():
        report.line("entity %s %s" % (e.dxf.layer, e.dxftype()))
    return report.verdict()


def compare(original, drawn, ignore_header, allow_untagged):
    report = Report()
    catcher = LogCatcher()
    logging.getLogger("ezdxf").addHandler(catcher)
    o = read(original, "original", report, catcher)
    d = read(drawn, "drawn", report, catcher)
    if o is None or d is None:
        return report.verdict()
    report.info("original %s %s entities=%d handles=%s" % (
        o.doc.dxfversion, o.doc.acad_release, sum(len(c) for c in o.containers.values()),
        "yes" if o.handles else "no"))
    report.info("drawn %s %s entities=%d handles=%s" % (
        d.doc.dxfversion, d.doc.acad_release, sum(len(c) for c in d.containers.values()),
        "yes" if d.handles else "no"))
    if o.doc.dxfversion != d.doc.dxfversion:
        report.fail("version %s (%s) -> %s (%s)" % (o.doc.dxfversion, o.doc.acad_release,
                                                    d.doc.dxfversion, d.doc.acad_release))
    if o.handles and not d.handles:
        report.fail("handles the original has handles, the drawn file has none")
    check_handles(d.raw, report, "drawn")
    compare_header(o, d, report, ignore_header)
    compare_tables(o, d, report)
    compare_layouts(o, d, report)
    new_msp, new_blocks = compare_containers(o, d, report)
    compare_objects(o, d, report)
    summarise_new(o, d, new_msp, new_blocks, report, allow_untagged)
    audit(d, report)
    return report.verdict()


USAGE = ("usage: dxf_compare.py [--ignore-header VAR]... [--allow-untagged] ORIGINAL DRAWN\n"
         "       dxf_compare.py --only-audit DRAWN")


def main(argv):
    args = argv[1:]
    ignore_header = set()
    allow_untagged = False
    files = []
    audit_only = False
    i = 0
    while i < len(args):
        a = args[i]
        if a == "--only-audit":
            audit_only = True
        elif a == "--allow-untagged":
            allow_untagged = True
        elif a == "--ignore-header" and i + 1 < len(args):
            i += 1
            ignore_header.add(args[i].upper() if args[i].startswith("$") else "$" + args[i].upper())
        elif a.startswith("--"):
            print(USAGE, file=sys.stderr)
            return 2
        else:
            files.append(a)
        i += 1
    if audit_only and len(files) == 1:
        return only_audit(files[0])
    if not audit_only and len(files) == 2:
        return compare(files[0], files[1], ignore_header, allow_untagged)
    print(USAGE, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.stdout.reconfigure(errors="backslashreplace")
    sys.exit(main(sys.argv))
