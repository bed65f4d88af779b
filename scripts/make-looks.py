#!/usr/bin/env python3
"""Writes the shapes the fighters, pickups and props are drawn with: meshes as data in content/assets/meshes and
one look prefab per kind in content/prefabs/looks, composed of those meshes and the primitives. A kind's prefab
places its look as a child, so later content can reuse a silhouette.

Standard library only. Run from the repository root: python3 scripts/make-looks.py
"""
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MESHES = ROOT / "content" / "assets" / "meshes"
LOOKS = ROOT / "content" / "prefabs" / "looks"
MATERIALS = ROOT / "content" / "assets" / "materials"
SEGMENTS = 16


def r(v):
    return round(v, 5)


def write_mesh(name, vertices, triangles):
    text = json.dumps({"class": "Mesh", "vertices": [[r(c) for c in v] for v in vertices], "triangles": triangles},
                      separators=(",", ":"))
    (MESHES / f"{name}.json").write_text(text + "\n")


def cone():
    # Apex up at y 0.5, base of radius 0.5 at y -0.5.
    vertices = [(0, 0.5, 0), (0, -0.5, 0)]
    vertices += [(0.5 * math.cos(2 * math.pi * i / SEGMENTS), -0.5, 0.5 * math.sin(2 * math.pi * i / SEGMENTS))
                 for i in range(SEGMENTS)]
    triangles = []
    for i in range(SEGMENTS):
        a, b = 2 + i, 2 + (i + 1) % SEGMENTS
        triangles += [0, b, a, 1, a, b]
    return vertices, triangles


def wedge():
    # A claw, an ear or a fin: a triangle of 1 by 1 in x and y, 0.3 thick in z, pointing up.
    front = [(-0.5, -0.5, 0.15), (0.5, -0.5, 0.15), (0, 0.5, 0.15)]
    back = [(x, y, -z) for x, y, z in front]
    vertices = front + back
    triangles = [0, 1, 2, 3, 5, 4, 0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 3, 2, 3, 0]
    return vertices, triangles


def blade():
    # A sword's blade along +y, 1 long: a flat diamond in section, pointed at the top.
    section = [(0.5, 0, 0), (0, 0, 0.12), (-0.5, 0, 0), (0, 0, -0.12)]
    vertices = [(x, -0.5, z) for x, _, z in section] + [(x * 0.9, 0.3, z) for x, _, z in section] + [(0, 0.5, 0)]
    triangles = []
    for i in range(4):
        a, b = i, (i + 1) % 4
        triangles += [a, 4 + b, b, a, 4 + a, 4 + b, 4 + a, 8, 4 + b]
    triangles += [0, 1, 2, 0, 2, 3]
    return vertices, triangles


def torus():
    major, minor, around = 0.4, 0.1, 8
    vertices, triangles = [], []
    for i in range(SEGMENTS):
        u = 2 * math.pi * i / SEGMENTS
        for j in range(around):
            v = 2 * math.pi * j / around
            d = major + minor * math.cos(v)
            vertices.append((d * math.cos(u), minor * math.sin(v), d * math.sin(u)))
    for i in range(SEGMENTS):
        for j in range(around):
            a = i * around + j
            b = ((i + 1) % SEGMENTS) * around + j
            c = ((i + 1) % SEGMENTS) * around + (j + 1) % around
            d = i * around + (j + 1) % around
            triangles += [a, b, c, a, c, d]
    return vertices, triangles


def ring():
    # A flat band on the ground facing up, 1 across on the outside: decals under fighters.
    outer, inner, segments = 0.5, 0.4, 32
    vertices, triangles = [], []
    for i in range(segments):
        u = 2 * math.pi * i / segments
        vertices += [(outer * math.cos(u), 0, outer * math.sin(u)), (inner * math.cos(u), 0, inner * math.sin(u))]
    for i in range(segments):
        a, b = 2 * i, 2 * ((i + 1) % segments)
        triangles += [a, a + 1, b + 1, a, b + 1, b]
    return vertices, triangles


COLORS = {
    "Metal": [0.78, 0.8, 0.86, 1], "Gunmetal": [0.2, 0.21, 0.25, 1], "Wood": [0.45, 0.28, 0.14, 1],
    "Eye": [0.05, 0.05, 0.07, 1], "Bone": [0.92, 0.88, 0.76, 1], "Bandage": [0.85, 0.8, 0.64, 1],
    "FireBlade": [1.0, 0.45, 0.1, 1], "LifeBlade": [0.85, 0.1, 0.3, 1], "StormBlade": [0.3, 0.8, 1.0, 1],
    "Claw": [0.95, 0.45, 0.3, 1], "Hat": [0.12, 0.1, 0.12, 1], "Shell": [0.35, 0.4, 0.5, 1], "Leaf": [0.2, 0.75, 0.35, 1],
    "Plank": [0.7, 0.54, 0.33, 1],
}


def write_materials():
    for name, color in COLORS.items():
        (MATERIALS / f"{name}.json").write_text(json.dumps(
            {"class": "Material", "colors": {"_BaseColor": color, "_EmissionColor": [0, 0, 0, 1]}}) + "\n")


PRIMITIVES = {"box": "Box", "sphere": "Sphere", "capsule": "Capsule", "cylinder": "Cylinder"}


def part(name, mesh, material, at=(0, 0, 0), scale=(1, 1, 1), euler=(0, 0, 0)):
    path = f"assets/meshes/{PRIMITIVES.get(mesh, mesh)}"
    transform = {"localPosition": list(at), "localScale": list(scale)}
    if any(euler):
        transform["localRotation"] = {"euler": list(euler)}
    return {"name": name, "transform": transform,
            "components": [{"class": "MeshFilter", "mesh": path},
                           {"class": "MeshRenderer", "materials": [f"assets/materials/{material}"]}]}


def pair(name, mesh, material, at, scale, euler=(0, 0, 0)):
    x, y, z = at
    ex, ey, ez = euler
    return [part(name + "Left", mesh, material, (-x, y, z), scale, (ex, -ey, -ez)),
            part(name + "Right", mesh, material, (x, y, z), scale, euler)]


def eyes(y, z, spread=0.18, size=0.12):
    return pair("Eye", "sphere", "Eye", (spread, y, z), (size, size, size))


HEAD_ID = 10
LOOK_TARGET_ID = 11
# Where a watching head looks while nobody is near: ahead of it.
LOOK_TARGET = {"id": LOOK_TARGET_ID, "name": "LookTarget", "transform": {"localPosition": [0, 1.75, 2]}}


def head(y, parts):
    """A head that turns on its own, its parts around its centre."""
    return {"id": HEAD_ID, "name": "Head", "transform": {"localPosition": [0, y, 0]}, "children": parts}


# Looks whose head watches the hero: a look-at rig turns the head, head tracking aims it.
WATCHING = [{"class": "LookAtRig", "head": HEAD_ID, "target": LOOK_TARGET_ID, "maxAngle": 70, "weight": 0},
            {"class": "HeadTracking", "trackingPoint": LOOK_TARGET_ID, "trackingRadius": 7, "trackingMaxAngle": 100,
             "retargetingSpeed": 5}]
LOOK_COMPONENTS = {"TrainingDummyLook": WATCHING,
                   "UpgradeOrbLook": [{"class": "AutoRotator", "degreesPerSecond": [0, 90, 0]}]}


def rat(extra):
    return (pair("Ear", "Cone", "Rat", (0.22, 1.45, 0.05), (0.22, 0.3, 0.22), (0, 0, -15)) + eyes(1.25, 0.33)
            + [part("Snout", "Cone", "Rat", (0, 1.15, 0.45), (0.2, 0.3, 0.2), (90, 0, 0)),
               part("Tail", "cylinder", "Claw", (0, 0.35, -0.6), (0.06, 0.35, 0.06), (-60, 0, 0))] + extra)


def crab(extra=()):
    return (pair("Claw", "Wedge", "Claw", (0.55, 0.55, 0.45), (0.35, 0.45, 0.8), (90, 0, 20))
            + pair("Stalk", "cylinder", "Crab", (0.15, 0.85, 0.25), (0.05, 0.12, 0.05)) + eyes(1.0, 0.25, 0.15, 0.1)
            + pair("Leg", "cylinder", "Crab", (0.5, 0.25, -0.1), (0.05, 0.25, 0.05), (0, 0, 60)) + list(extra))


def sword(material):
    return [part("Blade", "Blade", material, (0, 0.7, 0), (0.12, 1.0, 0.12)),
            part("Guard", "box", "Metal", (0, 0.18, 0), (0.3, 0.05, 0.08)),
            part("Grip", "cylinder", "Wood", (0, 0.05, 0), (0.05, 0.12, 0.05))]


LOOK_PARTS = {
    "CrabLook": crab(),
    "ArmoredCrabLook": crab([part("ShellPlate", "sphere", "Shell", (0, 0.75, -0.05), (0.95, 0.35, 0.85))]),
    "PirateRatLook": rat([part("Hat", "cylinder", "Hat", (0, 1.6, 0), (0.5, 0.08, 0.5)),
                          part("Patch", "sphere", "Hat", (0.18, 1.28, 0.36), (0.14, 0.14, 0.05))]),
    "GrannyRatLook": rat([part("Bun", "sphere", "Bandage", (0, 1.55, -0.2), (0.3, 0.3, 0.3))]),
    "GrandpaRatLook": rat([part("Cane", "cylinder", "Wood", (0.45, 0.5, 0.2), (0.05, 0.5, 0.05))]),
    "FishRatLook": rat([part("Fin", "Wedge", "Fish", (0, 1.2, -0.35), (0.1, 0.5, 0.6), (0, 90, 0))]),
    "ChameleonLook": eyes(1.0, 0.35, 0.25, 0.22) + [
        part("Tail", "Torus", "Chameleon", (0, 0.4, -0.6), (0.7, 0.7, 0.7), (90, 0, 0)),
        part("Crest", "Wedge", "Leaf", (0, 1.2, 0), (0.1, 0.4, 0.6), (0, 90, 0))],
    "MaskLook": pair("EyeHole", "sphere", "Eye", (0.2, 1.2, 0.45), (0.2, 0.14, 0.05)) + [
        part("Face", "box", "Bone", (0, 1.1, 0.4), (0.8, 0.9, 0.08)),
        part("Mouth", "box", "Eye", (0, 0.85, 0.45), (0.35, 0.06, 0.05))],
    "MummyLook": [part(f"Wrap{i}", "Torus", "Bandage", (0, 0.3 + 0.35 * i, 0), (1.3, 1.0, 1.3), (0, 0, 8 - 6 * i))
                  for i in range(5)] + eyes(1.55, 0.3, 0.14, 0.1),
    "RangedEnemyLook": eyes(1.3, 0.35) + [part("Barrel", "cylinder", "Gunmetal", (0, 1.0, 0.55), (0.16, 0.3, 0.16),
                                                (90, 0, 0))],
    "SpittingFishLook": eyes(0.9, 0.4, 0.25, 0.14) + [
        part("TailFin", "Wedge", "Fish", (0, 0.6, -0.7), (0.1, 0.6, 0.6), (90, 90, 0)),
        part("DorsalFin", "Wedge", "Fish", (0, 1.1, 0), (0.08, 0.5, 0.5), (0, 90, 0))],
    "TrainingDummyLook": [part("Post", "cylinder", "Wood", (0, 0.5, 0), (0.15, 0.5, 0.15)),
                          part("Arms", "cylinder", "Wood", (0, 1.2, 0), (0.1, 0.6, 0.1), (0, 0, 90)),
                          head(1.75, [part("Ball", "sphere", "Dummy", (0, 0, 0), (0.4, 0.4, 0.4))]
                               + eyes(0.04, 0.17, 0.08, 0.07)),
                          LOOK_TARGET],
    "TrainingDummyArmoredLook": [part("Post", "cylinder", "Wood", (0, 0.5, 0), (0.15, 0.5, 0.15)),
                                 part("Plate", "box", "Shell", (0, 1.2, 0.25), (0.8, 0.7, 0.1))],
    "HeroLook": eyes(1.55, 0.45, 0.14, 0.1) + [
        part("Hood", "Cone", "Hero", (0, 1.95, -0.05), (0.45, 0.35, 0.45)),
        part("Belt", "Torus", "Wood", (0, 0.95, 0), (1.05, 0.8, 1.05))],
    "HeroGunLook": [part("Body", "box", "Gunmetal", (0, 0, 0), (0.12, 0.14, 0.35)),
                    part("Barrel", "cylinder", "Gunmetal", (0, 0.03, 0.28), (0.06, 0.12, 0.06), (90, 0, 0)),
                    part("Handle", "box", "Wood", (0, -0.12, -0.08), (0.1, 0.22, 0.1), (-15, 0, 0))],
    "BasicSwordLook": sword("Metal"),
    "FireSwordLook": sword("FireBlade"),
    "LifestealSwordLook": sword("LifeBlade"),
    "StormSwordLook": sword("StormBlade"),
    "CoinLook": [part("Disc", "cylinder", "Coin", (0, 0, 0), (0.8, 0.08, 0.8), (90, 0, 0)),
                 part("Rim", "Torus", "Coin", (0, 0, 0), (1.0, 1.0, 1.0), (90, 0, 0))],
    "HeartLook": pair("Lobe", "sphere", "Heart", (0.22, 0.15, 0), (0.55, 0.55, 0.45)) + [
        part("Point", "Cone", "Heart", (0, -0.2, 0), (0.75, 0.6, 0.45), (180, 0, 0))],
    "EnergyLook": [part("Top", "Cone", "Energy", (0, 0.3, 0), (0.6, 0.6, 0.6)),
                   part("Bottom", "Cone", "Energy", (0, -0.3, 0), (0.6, 0.6, 0.6), (180, 0, 0))],
    "UpgradeOrbLook": [part("Ring", "Torus", "Goal", (0, 0, 0), (1.6, 1.6, 1.6), (70, 0, 0)),
                       part("Ring2", "Torus", "Goal", (0, 0, 0), (1.6, 1.6, 1.6), (-70, 0, 0))],
    "CrateLook": [part(f"Slat{i}", "box", "Wood", (0, 0.2 + 0.3 * i, 0.51), (1.0, 0.08, 0.04)) for i in range(3)]
                 + [part("Brace", "box", "Wood", (0, 0.5, 0.52), (0.08, 1.0, 0.04)),
                    part("Lid", "box", "Wood", (0, 1.0, 0), (1.04, 0.06, 1.04))],
    # Over the chest's own body, a box of 1.4 by 1 by 1 standing on the ground: a rounded lid, two iron bands
    # over body and lid, and a lock in front.
    "ChestLook": [part("Lid", "cylinder", "Chest", (0, 1.0, 0), (1.0, 0.7, 1.0), (0, 0, 90))]
                 + pair("Band", "box", "Metal", (0.45, 0.5, 0), (0.1, 1.02, 1.04))
                 + pair("LidBand", "Torus", "Metal", (0.45, 1.0, 0), (1.3, 1.3, 1.3), (0, 0, 90))
                 + [part("Lock", "box", "Coin", (0, 0.85, 0.52), (0.18, 0.22, 0.06))],
    "GateBarsLook": [part(f"Bar{i}", "cylinder", "GateBars", (-1.5 + 0.5 * i, 1.0, 0), (0.12, 1.0, 0.12))
                     for i in range(7)],
    "GateFrameLook": [part("PostLeft", "box", "Stone", (-2.2, 1.2, 0), (0.4, 2.4, 0.6)),
                      part("PostRight", "box", "Stone", (2.2, 1.2, 0), (0.4, 2.4, 0.6))],
}


def main():
    MESHES.mkdir(parents=True, exist_ok=True)
    LOOKS.mkdir(parents=True, exist_ok=True)
    for name, build in {"Cone": cone, "Wedge": wedge, "Blade": blade, "Torus": torus, "Ring": ring}.items():
        write_mesh(name, *build())
    write_materials()
    for name, parts in LOOK_PARTS.items():
        look = {"name": name, "children": parts}
        if name in LOOK_COMPONENTS:
            look = {"name": name, "components": LOOK_COMPONENTS[name], "children": parts}
        (LOOKS / f"{name}.json").write_text(json.dumps(look, indent=1) + "\n")


if __name__ == "__main__":
    main()
