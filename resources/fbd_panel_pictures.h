#pragma once
// BlockStudio's pictures of the relay's front panel in its resource
// library: the relay itself by model code, editing and running, and the
// images drawn over it (terminals, LED, expansion modules, the separate
// display unit and the keys and analog buttons held down). The build's
// picture tool draws them under the panel's layout; the view draws them.
namespace PanelPicture {

enum : int {
    Display = 653,            // LCD and keys of a separate display unit, 258 x 155
    AnalogStepPressed = 656,  // analog buttons held, 23 x 15
    AnalogUpPressed = 658,
    AnalogDownPressed = 660,
    InputOff = 677,           // 16 x 31
    InputOn = 678,
    OutputOff = 679,          // 19 x 19
    OutputOn = 680,
    LedOff = 681,             // 15 x 15
    LedOn = 682,
    ExpansionBase1 = 683,     // 70, 158, 246 x 55 for one to three modules
    ExpansionBase2 = 684,
    ExpansionBase3 = 685,
    Module1 = 686,            // 91 x 43 each
    Module2 = 687,
    Module3 = 688,
};

struct Size {
    int cx, cy;
};

constexpr Size kDisplaySize{258, 155};
constexpr Size kAnalogPressedSize{23, 15};
constexpr Size kInputSize{16, 31};
constexpr Size kOutputSize{19, 19};
constexpr Size kLedSize{15, 15};
constexpr Size kModuleSize{91, 43};
constexpr int kExpansionHeight = 55;
constexpr int kExpansionBaseWidth[3] = {70, 158, 246};

// The relay held down under key k (0-7) and its size.
constexpr int kPressedKey[8] = {689, 705, 707, 709, 719, 713, 715, 717};
constexpr Size kPressedKeySize[8] = {{32, 30}, {32, 30}, {32, 31}, {32, 31},
                                     {42, 34}, {42, 34}, {42, 34}, {42, 34}};

// The relay's own picture by model code, editing and running.
struct ModelPictures {
    int code;
    int editing;
    int running;
};

constexpr ModelPictures kModelPictures[] = {
    {0, 645, 646},    {2, 647, 648},    {3, 892, 904},    {4, 720, 721},    {6, 724, 725},
    {7, 893, 905},    {8, 722, 723},    {10, 726, 727},   {11, 891, 903},   {16, 728, 729},
    {18, 739, 740},   {19, 898, 910},   {20, 649, 650},   {22, 651, 652},   {23, 899, 911},
    {24, 730, 731},   {26, 736, 737},   {27, 897, 909},   {48, 732, 733},   {52, 734, 735},
    {64, 847, 848},   {66, 852, 851},   {67, 850, 849},   {72, 959, 960},   {74, 957, 958},
    {80, 842, 843},   {82, 856, 855},   {83, 854, 853},   {88, 961, 962},   {90, 963, 964},
    {112, 967, 968},
};

// The picture of a model code, 0 when the code has none.
constexpr int PictureOf(int code, bool running)
{
    for (const ModelPictures& model : kModelPictures) {
        if (model.code == code)
            return running ? model.running : model.editing;
    }
    return 0;
}

} // namespace PanelPicture
