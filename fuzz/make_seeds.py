#!/usr/bin/env python3
"""Writes project files of large frames (50 to 500 members) into a directory, as seeds for
the fuzzer that reads, runs and designs, so that it also explores frames near the
capacities. Usage: make_seeds.py <directory>"""
import math
import os
import sys


def zone(items):
    """One line of print zones of 14 columns, as the program writes its files."""
    out = ""
    for item in items:
        text = item if isinstance(item, str) else format_number(item)
        out += text
        out += " " * (14 - len(out) % 14) if len(out) % 14 else ""
    return " " + out.rstrip() + " "


def format_number(v):
    if float(v).is_integer():
        return str(int(v))
    return repr(round(v, 6))


def project(name, joints, members, supports, own_weight=-1, joint_loads=None):
    """joints: [(x, y)]; members: [(ends, j1, j2, b, t, wx, wy, shape, py)];
    supports: [(joint, code)]; joint_loads: {joint: (fx, fy, m)}."""
    joint_loads = joint_loads or {}
    lines = ["@" * 88, "@@@    Ostravelin Program Input File:  " + name + "    @@@", "@" * 88,
             " Modulus of Elasticity (t/cm2), 210 ",
             " No. of Members, %d " % len(members),
             " No. of Joints, %d " % len(joints),
             "------------  Coordinates of Joints --------------",
             "Joint No.      X-Coordinate  Y-Coordinate"]
    for j, (x, y) in enumerate(joints, 1):
        lines.append(zone([j, x, y]))
    lines += ["", " No. of Supports, %d " % len(supports), " The following Joints are supports"]
    for joint, code in supports:
        lines.append(zone([joint, code]))
    lines += [" OwnWeight Factor,%s " % format_number(own_weight), " ",
              "Mem.    Ends Condition  Start Joint    End Joint      Width(cm)    Thick.(cm)"]
    for i, (ends, j1, j2, b, t, *_rest) in enumerate(members, 1):
        lines.append(zone([i, ends, j1, j2, b, t]))
    lines += ["-" * 76,
              "-----------------     L o a d s   o n   M e m b e r s    -------------------",
              "-" * 76,
              "Member      Wx(t/m')     Wy(t/m')        U or T   Py at middle(t)  OwnWeight(t/m')"]
    for i, (ends, j1, j2, b, t, wx, wy, shape, py) in enumerate(members, 1):
        lines.append(zone([i, wx, wy, shape, py, 0.25 * b * t / 1000]))
    lines += [" ", "-" * 76,
              "-------------   F o r c e s    a t    J o i n t s    -----------------------",
              "-" * 76,
              "Joint       Fx(t)         Fy(t)        Moment(m.t)"]
    for j in range(1, len(joints) + 1):
        fx, fy, m = joint_loads.get(j, (0, 0, 0))
        lines.append(zone([j, fx, fy, m]))
    lines += ["", " Parameters", zone([25, 40, 0.15, 2]), zone([5, 4, 2.5, 15]), zone([250, 3]),
              " For Drawing aid", zone([24, 16, 24, 2, 0.5])]
    return "\r\n".join(lines) + "\r\n"


def building(bays, storeys, bay=5.0, storey=3.2):
    """A plane building frame: columns fixed at the feet, beams under uniform and triangular
    loads, wind at every floor. Joints numbered floor by floor (a narrow band)."""
    joints, members, supports, loads = [], [], [], {}
    for s in range(storeys + 1):
        for b in range(bays + 1):
            joints.append((b * bay, s * storey))
    jn = lambda s, b: s * (bays + 1) + b + 1
    for s in range(1, storeys + 1):
        for b in range(bays + 1):
            members.append((11, jn(s - 1, b), jn(s, b), 30, 30 + 5 * (s % 3), 0, 0, 11, 0))
        for b in range(bays):
            shape = (11, 1, 10)[(s + b) % 3]
            members.append((11, jn(s, b), jn(s, b + 1), 25, 50, 0, -2.5, shape, -3 if b % 2 else 0))
        loads[jn(s, 0)] = (1.5, 0, 0)
    for b in range(bays + 1):
        supports.append((jn(0, b), 111))
    return joints, members, supports, loads


def continuous_beam(spans, span=4.0):
    joints = [(k * span, 0) for k in range(spans + 1)]
    members = [(11, k, k + 1, 25, 45, 0.1 * (k % 2), -1.8, (11, 1, 10)[k % 3], -2 if k % 5 == 0 else 0)
               for k in range(1, spans + 1)]
    supports = [(1, 110)] + [(k, 10) for k in range(2, spans + 2)]
    return joints, members, supports, {}


def truss(panels, panel=3.0, height=3.0):
    """A Warren truss with posts: pin joints everywhere, loads on the bottom chord joints."""
    n = panels + 1
    joints = [(k * panel, 0) for k in range(n)] + [(k * panel, height) for k in range(n)]
    members = []
    for k in range(1, n):
        members.append((0, k, k + 1, 20, 20, 0, 0, 11, 0))
        members.append((0, n + k, n + k + 1, 20, 20, 0, 0, 11, 0))
        members.append((0, k, n + k + 1, 20, 20, 0, 0, 11, 0))
    for k in range(1, n + 1):
        members.append((0, k, n + k, 20, 20, 0, 0, 11, 0))
    supports = [(1, 110), (n, 10)]
    loads = {k: (0, -5, 0) for k in range(2, n)}
    return joints, members, supports, loads


def arch(members_count, radius=20.0):
    """A fixed arch of straight members in every direction, under its own weight."""
    joints = [(radius * math.cos(math.pi * k / members_count), radius * math.sin(math.pi * k / members_count))
              for k in range(members_count + 1)]
    members = [(11, k, k + 1, 40, 60, 0.2, -1, 11, 0) for k in range(1, members_count + 1)]
    supports = [(1, 111), (members_count + 1, 111)]
    return joints, members, supports, {}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    frames = {
        "building_50.Vor": building(bays=4, storeys=6),        # 54 members
        "building_500.Vor": building(bays=12, storeys=20),     # 500 members
        "beam_200.Vor": continuous_beam(200),
        "beam_500.Vor": continuous_beam(500),
        "truss_120.Vor": truss(30),                            # 121 members
        "arch_300.Vor": arch(300),
    }
    for name, (joints, members, supports, loads) in frames.items():
        assert 50 <= len(members) <= 501 and len(joints) <= 501, name
        with open(os.path.join(out, name), "w", newline="") as f:
            f.write(project(name, joints, members, supports, joint_loads=loads))


if __name__ == "__main__":
    main()
