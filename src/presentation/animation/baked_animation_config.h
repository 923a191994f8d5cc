#pragma once

#include <string>
#include <vector>

#include "platform/engine/renderer.h"

// What the baking tool writes about a model. Textures and meshes are given by name.
namespace Wallkeep::Presentation {

/// Every frame of every clip of a model, as the rows of one texture.
struct GPUVertexAnimationConfig {
    struct AnimationClip {
        static void DescribeFields(FieldTable<AnimationClip>& fields);

        std::string name;
        // The clip's first and last rows.
        int startFrame = 0;
        int endFrame = 0;
        int fps = 0;
        bool isLoop = false;
        /// In seconds.
        float duration = 0.0f;
        /// How many frames the clip cycles through.
        float frameCount = 0.0f;
    };

    static void DescribeFields(FieldTable<GPUVertexAnimationConfig>& fields);

    std::vector<AnimationClip> clips;
    int fps = 0;
    float samplesMultiple = 0.0f;
    int frameCount = 0;
    std::string texture;
    std::string mesh;
    std::vector<Engine::Material> materials;
};

/// One clip of an `AnimConfig`, with textures of its own.
struct AnimClipMapConfig {
    static void DescribeFields(FieldTable<AnimClipMapConfig>& fields);

    std::string animationName;
    std::string animMap;
    std::string normalsMap;
    std::string tangentMap;
    Engine::Material material;
    int FPS = 0;
    int FrameCount = 0;
    float Lenght = 0.0f;
    int textureWidth = 0;
    int textureHeight = 0;
    bool isLoop = false;
    bool individualDifferenceEnabled = false;
};

/// The tool's other format, which no player here reads.
struct AnimConfig {
    static void DescribeFields(FieldTable<AnimConfig>& fields);

    std::string BakedMesh;
    std::vector<AnimClipMapConfig> Clips;
};

} // namespace Wallkeep::Presentation
