#!/usr/bin/env python3
"""Writes the skinned meshes: vertices with their bind-pose positions, four bone weights per vertex and the
bones' bind poses, as data in content/assets/meshes.

OctoMantle: the dome on the octopus boss's head that its eyes grow on, on two bones (the base and the crown),
the crown's weight rising smoothly with the height.

Standard library only. Run from the repository root: python3 scripts/make-skinned-meshes.py
"""
import json
import math
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MESHES = ROOT / "content" / "assets" / "meshes"
SEGMENTS = 16
RINGS = 6
RADIUS = 0.5
HEIGHT = 0.8
CROWN = 0.5


def r(v):
    return round(v, 5)


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def mantle():
    vertices = []
    for ring in range(RINGS):
        angle = 0.5 * math.pi * ring / RINGS
        y, radius = HEIGHT * math.sin(angle), RADIUS * math.cos(angle)
        for s in range(SEGMENTS):
            around = 2 * math.pi * s / SEGMENTS
            vertices.append((radius * math.sin(around), y, radius * math.cos(around)))
    vertices.append((0.0, HEIGHT, 0.0))
    pole = len(vertices) - 1
    triangles = []
    for ring in range(RINGS - 1):
        for s in range(SEGMENTS):
            a, a1 = ring * SEGMENTS + s, ring * SEGMENTS + (s + 1) % SEGMENTS
            b, b1 = a + SEGMENTS, a1 + SEGMENTS
            triangles += [a, b, b1, a, b1, a1]
    top = (RINGS - 1) * SEGMENTS
    for s in range(SEGMENTS):
        triangles += [top + s, pole, top + (s + 1) % SEGMENTS]
    weights = []
    for _, y, _ in vertices:
        crown = r(smoothstep(y / HEIGHT))
        weight = {"boneIndex1": 1, "weight0": r(1 - crown), "weight1": crown}
        weights.append({k: v for k, v in weight.items() if v != 0 or k == "weight0"})
    return {"class": "Mesh", "vertices": [[r(c) for c in v] for v in vertices], "triangles": triangles,
            "bindPoses": [{}, {"position": [0, CROWN, 0]}], "boneWeights": weights}


def main():
    (MESHES / "OctoMantle.json").write_text(json.dumps(mantle(), separators=(",", ":")) + "\n")
    print("wrote content/assets/meshes/OctoMantle.json")


if __name__ == "__main__":
    main()
