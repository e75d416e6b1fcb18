#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Image;

/// Fills a picture once a second, over and over.
class RefillLoadingImage : public Component {
public:
    Ref<Image> RefillImage;

    void Describe(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace quelora
