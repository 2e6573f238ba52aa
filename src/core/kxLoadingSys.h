#pragma once
// The resource-loading step of the loading stage.

class kxLoadingSys {
public:
    static kxLoadingSys* GetInst();
    virtual ~kxLoadingSys() = default;

    // Starts loading the battle's resources.
    bool Enter();
    // Loads the next file; once the load has ended requests the battle stage
    // (a valid battle mode) or the main scene.
    void Update();
    // Removes the textures no longer in use.
    bool Exit();
    virtual void OnLoadResourceSuccess();
    virtual void OnLoadResourceFail() {}

private:
    kxLoadingSys() = default;
};
