#pragma once
// RungStudio's pictures of the relay in its resource library: the relay by
// model code, idle and running, and the parts drawn over and beside it.
// The build's picture tool draws them under the panel's layout, the same
// tool and layout as BlockStudio's; the ladder view draws them.
namespace LadderPanelPicture {

enum : int {
    Underline = 514,          // under the cell being edited and the analog digit being set, 10 x 2
    Display = 902,            // LCD and keys of a separate display unit, 258 x 155
    AnalogStepPressed = 903,  // analog buttons held, 23 x 15
    AnalogUpPressed = 906,
    AnalogDownPressed = 908,
    InputOff = 909,
    InputOn = 910,
    OutputOff = 911,
    OutputOn = 912,
    LedOff = 913,
    LedOn = 914,
    ExpansionBase1 = 915,     // for one to three modules
    ExpansionBase2 = 916,
    ExpansionBase3 = 917,
    Module1 = 918,
    Module2 = 919,
    Module3 = 920,
};

// The relay held down under key k (0-7).
constexpr int kPressedKey[8] = {921, 924, 926, 928, 936, 930, 932, 934};

// The relay's own picture by model code, idle and running.
struct ModelPictures {
    int code;
    int idle;
    int running;
};

constexpr ModelPictures kModelPictures[] = {
    {0, 139, 841},  {2, 842, 843},  {3, 844, 845},  {4, 846, 847},  {6, 848, 849},  {7, 850, 851},
    {8, 853, 852},  {10, 854, 855}, {11, 856, 857}, {16, 858, 859}, {18, 860, 861}, {19, 862, 863},
    {20, 864, 865}, {22, 866, 867}, {23, 868, 869}, {24, 870, 871}, {26, 872, 873}, {27, 874, 875},
    {48, 876, 877}, {52, 878, 879}, {64, 880, 881}, {66, 882, 883}, {67, 884, 885}, {72, 892, 893},
    {74, 894, 895}, {80, 886, 887}, {82, 888, 889}, {83, 890, 891}, {88, 896, 897}, {90, 898, 899},
    {112, 900, 901},
};

// The picture of a model code, 0 when the code has none.
constexpr int PictureOf(int code, bool running)
{
    for (const ModelPictures& model : kModelPictures) {
        if (model.code == code)
            return running ? model.running : model.idle;
    }
    return 0;
}

} // namespace LadderPanelPicture
