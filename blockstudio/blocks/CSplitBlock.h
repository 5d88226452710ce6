#pragma once
// Split point: one of the pair of points that cut a wire. Its symbol is
// 48 x 24 units; it shows its label, never its (numeric) name.
#include "blocks/CItemBase.h"

class CSplitBlock : public CItemBase {
    DECLARE_SERIAL(CSplitBlock)

public:
    static constexpr SymbolFrame kFrame{48, 24, 48, 24};

    CSplitBlock();
    CItemBase* Clone() const override;
    void Draw(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
              const CProgramDiagram& diagram) override;
    void Print(CDC* dc, int originX, int originY, int scrollX, int scrollY, float zoom,
               const CProgramDiagram& diagram) override;

    int m_nKind;   // 0 the first point of a pair, 1 its partner

private:
    void DrawLabel(CDC* dc, const CDiagramMapping& map) const;
};
