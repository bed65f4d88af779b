#pragma once

namespace engine {

template <class T>
class Fields;

// The four bones that move one vertex of a skinned mesh and how much each does; weights left at 0 take no part.
struct BoneWeight {
    int boneIndex0 = 0;
    int boneIndex1 = 0;
    int boneIndex2 = 0;
    int boneIndex3 = 0;
    float weight0 = 0.0f;
    float weight1 = 0.0f;
    float weight2 = 0.0f;
    float weight3 = 0.0f;

    static void Reflect(Fields<BoneWeight>& fields);
};

}  // namespace engine
