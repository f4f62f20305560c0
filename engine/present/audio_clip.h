#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound as scene data names it; the window front end finds the samples by name.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds at pitch 1
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

inline AudioClipRef MakeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

}  // namespace engine
