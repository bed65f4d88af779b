#pragma once

#include <array>
#include <utility>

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

    // The four (bone index, weight) pairs.
    std::array<std::pair<int, float>, 4> Influences() const {
        return {{{boneIndex0, weight0}, {boneIndex1, weight1}, {boneIndex2, weight2}, {boneIndex3, weight3}}};
    }

    static void Reflect(Fields<BoneWeight>& fields);
};

}  // namespace engine
