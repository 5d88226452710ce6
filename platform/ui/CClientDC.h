#pragma once
// A drawing context on a window's client area, from the backend, for the
// lifetime of the object.
#include "gdi/CDC.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    CWnd* m_pWnd;
};
