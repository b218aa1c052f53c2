#pragma once

#include <QIconEngine>
#include <QString>

// An icon from ":/assets/ui/" drawn in the colours of the look shown when it is painted: its
// dark grey strokes turn light on dark surfaces, and the accent marks the selected state.
class ThemedIconEngine : public QIconEngine {
public:
    explicit ThemedIconEngine(const QString &path);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    // The source's resource path, so a white copy can be made from its own dark ink.
    QString iconName() override { return m_path; }

private:
    QString m_path;
};
