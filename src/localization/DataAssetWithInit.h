#pragma once

// A data asset that sets itself up once, on first use after loading.

namespace fw {

class DataAssetWithInit {
public:
    virtual ~DataAssetWithInit() = default;

    void InitIfNeeded() {
        if (_isInitialized) return;
        Init();
        _isInitialized = true;
    }

protected:
    virtual void Init() {}

    bool _isInitialized = false;
};

}  // namespace fw
